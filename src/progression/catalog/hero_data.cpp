/*
 * Reads heroes and their level table, and works out which ultimate applies at a given level and
 * what a level costs. A hero's ultimates sit in its own record, while hit points, attack and
 * prices are rows of one table shared by all heroes and matched by id. HeroProgressionData::Check
 * makes each hero's levels run 1, 2, 3 and so on, which is what lets GetProgressionCount pass a
 * count of rows off as the highest level.
 */
#include "progression/catalog/hero_data.h"

#include <algorithm>

#include <fmt/core.h>

#include "framework/catalog/asset_manager.h"
#include "framework/catalog/record_reader.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/ultimate_data.h"

namespace quenvald {

void HeroData::UltimateInfo::Read(RecordReader& in) {
    in.Field("unlockAtLevel", unlockAtLevel).AtLeast(1);
    in.Field("ultimateData", ultimateData).Required();
}

bool HeroData::HasUnlockedUltimate(int level) const {
    // Only the first entry is compared. The emptiness test must come first, as front() needs an
    // element.
    return !HasNoUltimate() && level >= ultimateInfos.front().unlockAtLevel;
}

const UltimateData* HeroData::GetUltimateFromHeroLevel(int level) const {
    // GetUltimateLevel returns 0 for an empty list too, so the test for no ultimate has to guard
    // the indexing.
    return HasNoUltimate() ? nullptr : ultimateInfos[static_cast<std::size_t>(GetUltimateLevel(level))].ultimateData;
}

int HeroData::GetUltimateLevel(int level) const {
    int reached = 0;
    for (std::size_t i = 0; i < ultimateInfos.size(); ++i) {
        // The last entry that matches wins, so list order matters. With unlock levels 5, 10 and
        // 20, level 12 gives index 1. Level 3 gives 0, the same as level 5, and only
        // HasUnlockedUltimate tells those two apart.
        if (ultimateInfos[i].unlockAtLevel <= level) reached = static_cast<int>(i);
    }
    return reached;
}

int HeroData::GetUltimateUnlockRequiredLevel() const {
    // Hero levels start at 1, so 0 cannot be mistaken for a real unlock level.
    return HasNoUltimate() ? 0 : ultimateInfos.front().unlockAtLevel;
}

void HeroData::Read(RecordReader& in) {
    in.Field("heroName", heroName).Required().TextKey();
    in.Field("heroCurrencyType", heroCurrencyType).Required();
    // Not required: a hero may have no ultimate, and the lookups above allow for it.
    in.Field("ultimateInfos", ultimateInfos);
    in.Field("animationData", animationData).Required();
}

void HeroData::Check(const AssetManager& assets, const RecordFaults& faults) const {
    IdentifiedAsset::Check(assets, faults);
    const auto* levels = assets.Single<HeroProgressionData>();
    // Skipped when there is no table to look in.
    if (levels && levels->GetProgressionCount(id) == 0) faults.Add("has no row in the level table");
}

std::vector<CostInfo> HeroProgressionDataElement::GetCosts() const {
    std::vector<CostInfo> costs;
    // An empty currency means that price does not exist, whatever its cost says. A named currency
    // with a cost of 0 is still listed, so the result has zero to two entries.
    if (!currency01.empty()) costs.push_back({currency01, cost01});
    if (!currency02.empty()) costs.push_back({currency02, cost02});
    return costs;
}

void HeroProgressionDataElement::Read(RecordReader& in) {
    in.Field("heroId", heroId).Required().NameOf<HeroData>();
    // Has no bound here, because the right value depends on the hero's earlier rows. Check tests
    // it.
    in.Field("level", level);
    in.Field("hp", hp).AtLeast(1);
    in.Field("attack", attack).AtLeast(0);
    in.Field("currency01", currency01).NameOf<CurrencyTypeData>();
    in.Field("cost01", cost01).AtLeast(0);
    in.Field("currency02", currency02).NameOf<CurrencyTypeData>();
    in.Field("cost02", cost02).AtLeast(0);
}

const HeroProgressionDataElement& HeroProgressionData::GetProgressionAtLevel(std::string_view heroId, int level) const {
    const auto found =
        std::ranges::find_if(list, [&](const auto& row) { return row.heroId == heroId && row.level == level; });
    // The fallback is the last row of the whole table, which may belong to another hero. A caller
    // that needs to know whether the level exists can compare it with GetProgressionCount first.
    // The list must not be empty.
    return found == list.end() ? list.back() : *found;
}

int HeroProgressionData::GetProgressionCount(std::string_view heroId) const {
    return static_cast<int>(std::ranges::count(list, heroId, &HeroProgressionDataElement::heroId));
}

void HeroProgressionData::Read(RecordReader& in) {
    in.Field("list", list).Required();
}

void HeroProgressionData::Check(const AssetManager& /*assets*/, const RecordFaults& faults) const {
    OrderedMap<std::string, int> rowsOfHero;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Counts each hero separately, so rows of different heroes may be mixed: A1, B1, A2
        // passes. A1, A3 fails, as A's second row must be level 2.
        const int expected = ++rowsOfHero[list[i].heroId];
        if (list[i].level != expected) {
            faults.In("list").At(i).Add("level", fmt::format("must be {}: levels count up from 1", expected));
            // Stops at the first fault, since one missing row would put the hero's later rows out
            // of step as well.
            return;
        }
    }
}

}  // namespace quenvald
