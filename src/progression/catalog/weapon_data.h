#pragma once

#include "framework/catalog/data_asset.h"
#include "platform/audio/audio_clip.h"

namespace quenvald {

class BulletTemplateAsset;
class GearData;
class WeaponTemplateAsset;

// The base of the ways in which a weapon's bullets fly.
class BulletMotionTypeData : public DataAsset {};

// The base of what a bullet does where it stops.
class BulletImpactTypeData : public DataAsset {};

// A way of wielding a weapon; the hero's animation set is keyed by it.
class WeaponAnimData final : public DataAsset {
public:
    float attackAnimationMultiplier = 1;
    AudioClip attackSound;

    void Read(RecordReader& in) override;
};

// How a gear item of the weapon type shoots. Its attack and attack speed are stats of that item.
class WeaponData final : public DataAsset {
public:
    const GearData* gearData = nullptr;
    float coneRangeAngle = 0;
    const WeaponTemplateAsset* weaponTemplate = nullptr;
    const WeaponAnimData* weaponAnimData = nullptr;
    const BulletMotionTypeData* motionTypeData = nullptr;
    const BulletImpactTypeData* impactTypeData = nullptr;
    const BulletTemplateAsset* bulletTemplate = nullptr;
    // Between the bullets of one volley.
    float bulletHorizontalGap = 0;
    float bulletSpreadAngle = 30;
    float bulletSpreadAttackMultiplier = 0.2f;
    // The share of the attack that each bullet carries when a volley has several.
    float multipleBulletMultiplier = 0.75f;
    float bulletTrueScale = 5;

    void Read(RecordReader& in) override;
    void Check(const AssetManager& assets, const RecordFaults& faults) const override;
};

}  // namespace quenvald
