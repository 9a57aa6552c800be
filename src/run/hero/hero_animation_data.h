#pragma once

#include <vector>

#include "platform/animation/animation_set.h"
#include "progression/catalog/hero_data.h"
#include "progression/catalog/template_sorts.h"
#include "run/hero/hero_clips.h"

namespace quenvald {

class WeaponAnimData;

// The hero's clips, with those of one stance in place.
class HeroAnimatorData final : public DataAsset {
public:
    HeroStance stance = HeroStance::Bow;

    void Read(RecordReader& in) override;
};

struct WeaponAnimatorControllerOverride {
    const WeaponAnimData* weaponAnimData = nullptr;
    const HeroAnimatorData* overrideController = nullptr;

    void Read(RecordReader& in);
};

// Which clips a hero plays with which kind of weapon.
class HeroAnimationSet final : public HeroAnimationData {
public:
    const HeroAnimatorData* defaultController = nullptr;
    std::vector<WeaponAnimatorControllerOverride> controllerOverrides;

    const Animations& GetControllerForWeapon(const WeaponAnimData* weaponAnimData) const;

    void Read(RecordReader& in) override;
    void Check(const AssetManager& assets, const RecordFaults& faults) const override;
};

// A weapon as the hero holds it. It is built under a hand of a HeroModel.
class WeaponModelTemplate final : public WeaponTemplateAsset {
public:
    Sprite sprite;
    // From the hand to the middle of the picture.
    Vec2 offset{0};
    // The scale that it jumps to at a shot, and the share of the way back that it goes each frame.
    Vec2 attackScale{1};
    float lerpTime = 0.5f;

    void Read(RecordReader& in) override;

private:
    void Build(SceneObject& root) const override;
};

}  // namespace quenvald
