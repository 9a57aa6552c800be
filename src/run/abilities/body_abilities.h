#pragma once

#include <span>

#include "platform/core/math.h"
#include "progression/catalog/ability_data.h"

// The abilities that change the hero's health or size. Applied again on a resume, each does all that it did at its
// pick, so the session puts the saved hit points and defense back afterwards.

namespace quenvald {

class HealBoostTalentData;

class HealAbilityData final : public AbilityData {
public:
    // The share of the base hit points that it heals, before the talent adds to it.
    float maxHpFactor = 0.2f;
    const HealBoostTalentData* healBoostTalentData = nullptr;

    void Read(RecordReader& in) override;

private:
    void OnApplied(BaseGameContext& context) const override;
};

// Raises the most hit points by a share of them, and heals by as much.
class MaxHpAbilityData final : public AbilityData {
public:
    float multiplier = 0;

    void Read(RecordReader& in) override;

private:
    void OnApplied(BaseGameContext& context) const override;
};

// A stronger hero, and a bigger target.
class MaximizeAbilityData final : public AbilityData {
public:
    float attackPowerMultiplier = 1.3f;
    float scaleMultiplier = 1.3f;

    void Read(RecordReader& in) override;

private:
    void OnApplied(BaseGameContext& context) const override;
};

// A smaller target, whom each hit hurts more.
class MinimizeAbilityData final : public AbilityData {
public:
    // Taken off the defense.
    float damageTakenMultiplier = 0.5f;
    float scaleMultiplier = 0.7f;

    void Read(RecordReader& in) override;

private:
    void OnApplied(BaseGameContext& context) const override;
};

// The smallest and the largest share of its own size that these abilities can make the hero, each taken as often as
// one run may.
Vec2 HeroScaleReach(std::span<const AbilityData* const> abilities);

}  // namespace quenvald
