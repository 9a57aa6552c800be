#pragma once

#include "run/abilities/bullet_ability_base_data.h"

// The abilities that add bullets at an angle, in degrees from straight up. A mirrored one adds a second bullet on the
// other side.

namespace quenvald {

// From the hero's muzzle, at each volley.
class AngledArrowsFromHeroData final : public AbilityData {
public:
    float shotAngle = 90;
    float damageModifier = 1;
    bool mirrored = true;

    void Read(RecordReader& in) override;

private:
    void OnActivated(BaseGameContext& context) const override;
};

// The same, with the angle and the share of the attack that the weapon names.
class BulletSpreadData final : public AbilityData {
public:
    void Activate(BaseGameContext& context) const override;
};

// Splinters, from each enemy that is hit. They pass through that enemy.
class AngledArrowsAbilityData final : public BulletAbilityBaseData {
public:
    float shotAngle = 30;
    // The share of the attack points of the bullet that hit.
    float damageModifier = 0.5f;
    // How many generations there may be. At 1, splinters do not splinter.
    int cascadeLimit = 1;
    bool mirrored = true;

    void Read(RecordReader& in) override;

private:
    void OnUseAgainst(Hero& hero, SceneObject& target, Bullet& bullet) const override;
};

}  // namespace quenvald
