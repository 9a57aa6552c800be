/*
 * Passes a bullet or a hit to the hero's acquired abilities of the Bullet type, through one shared
 * loop. Both entry points need Initialize first, since they read the hero's stats.
 */
#include "run/bullets/bullet_ability_manager.h"

#include "platform/core/log.h"
#include "run/abilities/bullet_ability_base_data.h"
#include "run/hero/hero.h"
#include "run/stats/hero_stats.h"

namespace quenvald {
namespace {

// The size is read again before each step, so the loop stays in range if `act` changes the list.
template <class Action>
void ForEachBulletAbility(const HeroStats& stats, const char* wrongKindError, Action act) {
    // By position, because a hit may end in an ability being taken.
    for (std::size_t i = 0; i < stats.acquiredAbilities.Size(); ++i) {
        const AbilityData* ability = stats.acquiredAbilities.At(i).first;
        if (ability->type != AbilityData::AbilityType::Bullet) continue;
        if (const auto* bulletAbility = ability->AsBulletAbility()) {
            act(*bulletAbility);
        } else {
            // An ability of the wrong kind is logged and skipped; the others still act.
            Log::Error("{}", wrongKindError);
        }
    }
}

}  // namespace

void BulletAbilityManager::ApplyToBullet(Bullet& bullet) const {
    ForEachBulletAbility(*_hero->stats, "There is a Bullet type ability that is not using BulletAbilityBaseData!",
                         [&](const BulletAbilityBaseData& ability) { ability.ApplyToBullet(bullet); });
}

void BulletAbilityManager::UseAgainst(SceneObject& target, Bullet& bullet) const {
    ForEachBulletAbility(*_hero->stats, "There is a Bullet Type ability that is not using BulletAbilityBaseData!",
                         [&](const BulletAbilityBaseData& ability) { ability.UseAgainst(*_hero, target, bullet); });
}

bool BulletEffectManager::IsEnabled() {
    // Only ever switches on: with a count of 0 the object keeps its state.
    if (heroStats->GetAbilityCount(*abilityData) > 0) Object().SetActive(true);
    return Object().IsActiveSelf();
}

}  // namespace quenvald
