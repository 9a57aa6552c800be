/*
 * Reads talents and the odds and prices of their roll, and turns a talent level into a boost and a
 * line of text. GetIncrementByLevel computes the boost; the percent and points kinds round it into
 * the translated description, while the extra bullet kind puts in the level itself. Read checks
 * each record alone, and Check then compares the roll's tiers with the talents in the catalog.
 */
#include "progression/catalog/talent_data.h"

#include <utility>

#include <fmt/core.h>

#include "framework/catalog/asset_manager.h"
#include "framework/catalog/record_reader.h"
#include "framework/localization/localization_manager.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/find_row.h"

namespace quenvald {

void IncrementData::Read(RecordReader& in) {
    in.Choice("incrementType", incrementType, {{"Add", IncrementType::Add}, {"Multiply", IncrementType::Multiply}});
    in.Field("incrementValue", incrementValue);
}

// Adds the increment once for each level after the first, then the start value. With a start of
// 0.05 and an increment of 0.01, level 3 makes two passes and gives 0.02 + 0.05 = 0.07.
float TalentData::GetIncrementByLevel(int level) const {
    if (level <= 0) return 0;
    // Summed, not multiplied: the two round differently, and the run truncates some boosts.
    float increase = 0;
    for (int i = 1; i < level; ++i) {
        const float before = std::exchange(increase, increase + increment.incrementValue);
        // Once an addition no longer changes the sum, later ones cannot either. An increment of 0
        // stops on the first pass, and a huge level stops when the float is too large to take in
        // the increment.
        if (increase == before) break;
    }
    return increase + startValue;
}

std::string TalentData::BaseDescription(const LocalizationManager& localizer) const {
    return localizer.GetTranslation(description);
}

void TalentData::Read(RecordReader& in) {
    in.Field("sprite", sprite).Required();
    in.Field("title", title).Required().TextKey();
    in.Field("description", description).Required().TextKey();
    in.Field("lockedDescription", lockedDescription).Required().TextKey();
    in.Field("maxLevel", maxLevel);
    in.Field("tier", tier).AtLeast(1).AtMost(TierCount);
    in.Field("startValue", startValue);
    in.Field("increment", increment);
}

std::string PercentTalentData::GetDescriptionAtLevel(int level, const LocalizationManager& localizer) const {
    // Scaled before rounding, since a share such as 0.07 would otherwise round to 0 instead of 7.
    return Format(BaseDescription(localizer), RoundToInt(GetIncrementByLevel(level) * 100));
}

std::string PointsTalentData::GetDescriptionAtLevel(int level, const LocalizationManager& localizer) const {
    return Format(BaseDescription(localizer), RoundToInt(GetIncrementByLevel(level)));
}

std::string ExtraBulletTalentData::GetDescriptionAtLevel(int level, const LocalizationManager& localizer) const {
    // The start value and the increment have no effect on this text.
    return Format(BaseDescription(localizer), level);
}

void TalentProgressionDataElement::Read(RecordReader& in) {
    in.Field("level", level).AtLeast(0);
    in.Field("currency", currency).Required().NameOf<CurrencyTypeData>();
    in.Field("cost", cost).AtLeast(0);
}

void TalentTierProba::Read(RecordReader& in) {
    // Same bounds as a talent's own tier, so an entry cannot ask for a tier that no talent may
    // have.
    in.Field("tier", tier).AtLeast(1).AtMost(TalentData::TierCount);
    in.Field("weight", weight).AtLeast(0);
    in.Field("doubleWeightAfterXRolls", doubleWeightAfterXRolls).AtLeast(0);
}

const TalentProgressionDataElement* TalentProgressionData::GetProgressionAtLevel(int level) const {
    return FindRow(list, &TalentProgressionDataElement::level, level);
}

void TalentProgressionData::Read(RecordReader& in) {
    in.Field("talentTierProbabilities", talentTierProbabilities).Required();
    in.Field("list", list);
}

// Needs the catalog's talents, which Read is not given. The weight is not looked at, so a tier
// with a weight of 0 must have a talent too.
void TalentProgressionData::Check(const AssetManager& assets, const RecordFaults& faults) const {
    const std::vector<const TalentData*> talents = assets.All<TalentData>();
    for (const TalentTierProba& odds : talentTierProbabilities) {
        if (!FindRecord(talents, &TalentData::tier, odds.tier)) {
            faults.Add("talentTierProbabilities", fmt::format("tier {} has no talent to win", odds.tier));
        }
    }
}

}  // namespace quenvald
