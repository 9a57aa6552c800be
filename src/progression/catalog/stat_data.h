#pragma once

#include <string>
#include <vector>

#include "platform/graphics/sprite.h"
#include "progression/catalog/identified_asset.h"

namespace quenvald {

class AbilityData;

// A number that gear adds to. The labels are text keys.
class StatTypeData final : public IdentifiedAsset {
public:
    Sprite icon;
    std::string shortLabel;
    std::string longLabel;
    bool isPercentage = false;

    void Read(RecordReader& in) override;
};

// A run starts with this ability when the equipped gear has any of this stat.
struct AbilityStat {
    const StatTypeData* statTypeData = nullptr;
    const AbilityData* abilityData = nullptr;

    void Read(RecordReader& in);
};

// Which stat plays which role on the hero's sheet.
class StatConfigData final : public DataAsset {
public:
    const StatTypeData* attackPowerStatType = nullptr;
    const StatTypeData* attackSpeedStatType = nullptr;
    const StatTypeData* hpStatType = nullptr;
    const StatTypeData* defenseStatType = nullptr;
    const StatTypeData* criticalChanceStatType = nullptr;
    const StatTypeData* criticalPowerStatType = nullptr;
    const StatTypeData* speedModifierStatType = nullptr;
    const StatTypeData* dodgeStatType = nullptr;
    const StatTypeData* goldDropStatType = nullptr;
    const StatTypeData* pierceStatType = nullptr;
    const StatTypeData* extraBulletStatType = nullptr;
    std::vector<AbilityStat> abilityStats;

    void Read(RecordReader& in) override;
};

}  // namespace quenvald
