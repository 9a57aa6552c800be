/*
 * Chooses which weapon the hero shows and which animations it uses. Construct looks up the
 * selected hero's animation set, then subscribes Refresh to both gear signals and runs it once for
 * the present state; before that, Refresh has no registry to read. SetWeapon can also show a
 * weapon directly, until the next Refresh replaces it.
 */
#include "run/hero/hero_visual_controller.h"

#include "framework/catalog/database.h"
#include "platform/animation/animator.h"
#include "progression/catalog/database_config.h"
#include "progression/gear/gear_registry.h"
#include "progression/wallet/player_registry.h"
#include "run/hero/hero_animation_controller.h"
#include "run/hero/hero_animation_data.h"

namespace quenvald {

void HeroVisualController::Construct(const Database& database, GearRegistry& gearRegistry,
                                     const PlayerRegistry& playerRegistry) {
    _database = &database;
    _gearRegistry = &gearRegistry;

    const HeroProfile* profile = playerRegistry.GetSelectedHeroProfile();
    // With no profile, or a hero that is not found, the animation set stays as it was. Data of
    // another type becomes null in the cast.
    if (const HeroData* hero = profile ? database.Current().GetHeroeById(profile->heroId) : nullptr) {
        heroAnimationController->heroAnimationData = dynamic_cast<const HeroAnimationSet*>(hero->animationData);
    }

    gearRegistry.OnChanged.Subscribe(*this, &HeroVisualController::Refresh);
    gearRegistry.OnEquip.Subscribe(*this, &HeroVisualController::Refresh);
    Refresh();
}

void HeroVisualController::Refresh() {
    IGearProfile* equipped = _gearRegistry->GetEquippedGearByType(*weaponGearType);
    SetWeapon(equipped ? _database->Current().GetWeaponDataByGear(&_gearRegistry->GetGearData(*equipped))
                       : defaultWeaponData);
}

void HeroVisualController::SetWeapon(const WeaponData* weaponData) {
    heroAnimationController->SetWeapon(weaponData);
}

void HeroVisualController::LevelUp() {
    heroAnimationController->targetAnimator->SetTrigger(HeroParameter::LevelUp);
}

}  // namespace quenvald
