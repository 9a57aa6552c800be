/*
 * Picks the hero's clips by the kind of weapon, and builds the picture of the weapon in its hand.
 * The Read methods fill the assets from records, Check reports repeated overrides, and
 * GetControllerForWeapon turns an asset's stance into one of the sets from HeroClips. Build hangs
 * the picture under a HeroModel and adds the WeaponScale, which HeroAnimationController then finds
 * and drives.
 */
#include "run/hero/hero_animation_data.h"

#include <algorithm>

#include "framework/catalog/record_reader.h"
#include "platform/app/application.h"
#include "platform/graphics/graphics.h"
#include "progression/catalog/weapon_data.h"
#include "run/hero/hero_animation_controller.h"
#include "run/hero/hero_model.h"

namespace quenvald {

void HeroAnimatorData::Read(RecordReader& in) {
    in.Choice("stance", stance, {{"Bow", HeroStance::Bow}, {"Throw", HeroStance::Throw}, {"Sling", HeroStance::Sling}});
}

void WeaponAnimatorControllerOverride::Read(RecordReader& in) {
    in.Field("weaponAnimData", weaponAnimData).Required();
    in.Field("overrideController", overrideController).Required();
}

const Animations& HeroAnimationSet::GetControllerForWeapon(const WeaponAnimData* weaponAnimData) const {
    // Entries match by the address of the asset, and a weapon without an entry gets the default.
    const auto found =
        std::ranges::find(controllerOverrides, weaponAnimData, &WeaponAnimatorControllerOverride::weaponAnimData);
    return HeroClips((found == controllerOverrides.end() ? defaultController : found->overrideController)->stance);
}

void HeroAnimationSet::Read(RecordReader& in) {
    in.Field("defaultController", defaultController).Required();
    in.Field("controllerOverrides", controllerOverrides);
}

void HeroAnimationSet::Check(const AssetManager& /*assets*/, const RecordFaults& faults) const {
    for (auto entry = controllerOverrides.begin(); entry != controllerOverrides.end(); ++entry) {
        const auto isSame = [&](const auto& other) { return other.weaponAnimData == entry->weaponAnimData; };
        // Each entry is compared only with those before it, so the first of a pair is not
        // reported. The lookup stops at the first match, so a later one would never be used.
        if (std::any_of(controllerOverrides.begin(), entry, isSame)) {
            faults.Add("controllerOverrides", entry->weaponAnimData->name + " is listed twice");
        }
    }
}

void WeaponModelTemplate::Read(RecordReader& in) {
    in.Field("sprite", sprite).Required();
    in.Field("offset", offset);
    in.Field("attackScale", attackScale);
    // At 0 the weapon would stay swollen after a shot; above 1 it would overshoot its rest size.
    in.Field("lerpTime", lerpTime).Above(0).AtMost(1);
}

void WeaponModelTemplate::Build(SceneObject& root) const {
    const auto* model = root.FindInParents<HeroModel>();
    if (!model) throw std::logic_error("WeaponModelTemplate: a weapon needs a hero's hand");
    model->AddPicture(root, "Weapon", sprite, offset);

    // A shot stretches it beyond the sizes that the hero's own pictures come in, and the hero sways a little on top.
    constexpr float Sway = 1.1f;
    // An attack scale of 1.3 by 1 gives 1.43, so a picture 40 wide is prewarmed at 57.2. The floor
    // of 1 is for a weapon that shrinks at a shot, since it still rests at full size.
    const float stretch = std::max({1.0f, attackScale.x, attackScale.y}) * Sway;
    const Vec2 largest = Pictures().Info(sprite).size * stretch;
    for (const PictureVariant variant : {PictureVariant::Plain, PictureVariant::Silhouette, PictureVariant::Rim}) {
        App().graphics->atlas.Prewarm(sprite, largest, variant);
    }

    auto& punch = root.Add<WeaponScale>();
    punch.scale = {attackScale, 1};
    punch.lerpTime = lerpTime;
}

}  // namespace quenvald
