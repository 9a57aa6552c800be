#pragma once

#include "progression/catalog/ability_data.h"

// The abilities that only change the numbers in force on the hero's sheet, once, when they are acquired.

namespace quenvald {

class AttackBoostData final : public AbilityData {
public:
    // The share of the attack that is added, and at least one point.
    float attackMultiplier = 0.5f;

    void Read(RecordReader& in) override;

private:
    void OnApplied(BaseGameContext& context) const override;
};

class AttackSpeedBoostData final : public AbilityData {
public:
    // The share of the attack speed that is added.
    float speedMultiplier = 0.5f;

    void Read(RecordReader& in) override;

private:
    void OnApplied(BaseGameContext& context) const override;
};

class ExtraBulletData final : public AbilityData {
public:
    int bulletIncrement = 1;

    void Read(RecordReader& in) override;

private:
    void OnApplied(BaseGameContext& context) const override;
};

class PierceAbilityData final : public AbilityData {
    void OnApplied(BaseGameContext& context) const override;
};

class CriticalHitAbilityData final : public AbilityData {
public:
    float chanceIncrease = 0.2f;
    float damageIncrease = 0.2f;

    void Read(RecordReader& in) override;

private:
    void OnApplied(BaseGameContext& context) const override;
};

class GoldDropAbilityData final : public AbilityData {
public:
    // Added to the factor on coins.
    float multiplier = 0.2f;

    void Read(RecordReader& in) override;

private:
    void OnApplied(BaseGameContext& context) const override;
};

}  // namespace quenvald
