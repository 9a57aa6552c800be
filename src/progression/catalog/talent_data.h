#pragma once

#include <string>
#include <vector>

#include "platform/graphics/sprite.h"
#include "progression/catalog/identified_asset.h"

namespace quenvald {

class LocalizationManager;

enum class IncrementType { Add, Multiply };

// What each level after the first adds to a talent. It is added whatever its type.
struct IncrementData {
    IncrementType incrementType = IncrementType::Add;
    float incrementValue = 0;

    void Read(RecordReader& in);
};

// A permanent boost that is won, a level at a time, from the talent roll. Its kinds differ only in how they put their
// boost into words; what a boost does is up to the run.
class TalentData : public IdentifiedAsset {
public:
    static constexpr int TierCount = 3;

    Sprite sprite;
    std::string title;
    std::string description;
    std::string lockedDescription;
    // Not enforced: the price table is what ends the rolls.
    int maxLevel = 80;
    int tier = 1;
    float startValue = 0.05f;
    IncrementData increment;

    virtual std::string GetDescriptionAtLevel(int level, const LocalizationManager& localizer) const = 0;
    // The whole boost at a level; 0 for a talent that was never won.
    virtual float GetIncrementByLevel(int level) const;
    std::string BaseDescription(const LocalizationManager& localizer) const;

    void Read(RecordReader& in) override;
};

// A talent whose boost is a share, and reads as a percentage.
class PercentTalentData : public TalentData {
public:
    std::string GetDescriptionAtLevel(int level, const LocalizationManager& localizer) const override;
};

// A talent whose boost is a number of points.
class PointsTalentData : public TalentData {
public:
    std::string GetDescriptionAtLevel(int level, const LocalizationManager& localizer) const override;
};

class AttackSpeedBoostTalentData final : public PercentTalentData {};
class CriticalBoostTalentData final : public PercentTalentData {};
class DefenseBoostTalentData final : public PercentTalentData {};
class EquipmentBoostTalentData final : public PercentTalentData {};
class GoldBoostTalentData final : public PercentTalentData {};
class HealBoostTalentData final : public PercentTalentData {};
class StageRecoveryTalentData final : public PercentTalentData {};
class MaxHpBoostTalentData final : public PointsTalentData {};
class RangeAttackBoostTalentData final : public PointsTalentData {};

// Describes itself by its level.
class ExtraBulletTalentData final : public TalentData {
public:
    std::string GetDescriptionAtLevel(int level, const LocalizationManager& localizer) const override;
};

// The price of a roll for a player who owns `level` talent levels in all.
struct TalentProgressionDataElement {
    int level = 0;
    std::string currency;
    int cost = 0;

    void Read(RecordReader& in);
};

// How likely a roll is to pick from one tier. The roll adjusts copies of these.
struct TalentTierProba {
    int tier = 0;
    int weight = 0;
    int doubleWeightAfterXRolls = 0;

    void Read(RecordReader& in);
};

// The odds and the prices of the talent roll.
class TalentProgressionData final : public DataAsset {
public:
    std::vector<TalentTierProba> talentTierProbabilities;
    std::vector<TalentProgressionDataElement> list;

    // Null once the rolls have run out.
    const TalentProgressionDataElement* GetProgressionAtLevel(int level) const;

    void Read(RecordReader& in) override;
    void Check(const AssetManager& assets, const RecordFaults& faults) const override;
};

}  // namespace quenvald
