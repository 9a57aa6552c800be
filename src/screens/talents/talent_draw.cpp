/*
 * Draws the talent that a roll wins: first a tier by weight, then a talent of that tier at random.
 * The weights are copied from the catalogue and raised for tiers that lag behind their interval,
 * so each draw starts again from the catalogue's values.
 */
#include "screens/talents/talent_draw.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"
#include "platform/core/random.h"
#include "progression/catalog/database_config.h"
#include "progression/talents/talent_registry.h"

namespace quenvald {

namespace {

std::vector<const TalentData*> TalentsOfTier(const DatabaseConfig& catalog, int tier) {
    std::vector<const TalentData*> talents = catalog.talents;
    std::erase_if(talents, [tier](const TalentData* talent) { return talent->tier != tier; });
    return talents;
}

int DrawTier(const std::vector<TalentTierProba>& tiers) {
    // Saturated weights add up to more than an int holds.
    std::uint64_t total = 0;
    for (const TalentTierProba& odds : tiers) {
        total += std::max(odds.weight, 0);
    }
    // With weights 70, 25 and 5, drawn runs from 0 to 100: up to 70 gives the first tier, 71 to 95
    // the second and the rest the third.
    const std::uint64_t drawn = Random::Global().NextBits() % (total + 1);
    std::uint64_t sum = 0;
    for (const TalentTierProba& odds : tiers) {
        sum += std::max(odds.weight, 0);
        if (sum >= drawn) return odds.tier;
    }
    return tiers.back().tier;
}

}  // namespace

void AdjustTierWeights(std::vector<TalentTierProba>& tiers, const TalentRegistry& registry) {
    const std::int64_t roll = std::int64_t{registry.GetCurrentTalentProgression()->level} + 1;
    for (TalentTierProba& odds : tiers) {
        const std::int64_t interval = odds.doubleWeightAfterXRolls;
        if (odds.tier == 1 || interval == 0) continue;
        const std::int64_t owned = registry.GetLevelSumOfTier(odds.tier);
        const std::int64_t missing = roll / interval - owned;
        if (missing <= 0) continue;
        // With an interval of 10, roll 25 and one level owned, one is missing, and 1 + 25 - 20
        // gives 6 doublings, so the weight grows 64 times.
        const int doublings = Saturate(missing + roll - interval * (owned + 1));
        odds.weight = SaturatingMultiply(odds.weight, TruncateToInt(std::ldexp(1.0, doublings)));
    }
}

const TalentData& PickRandomTalentByTierProbabilities(const DatabaseConfig& catalog, const TalentRegistry& registry) {
    std::vector<TalentTierProba> tiers = catalog.talentProgressionData.talentTierProbabilities;
    // A tier without talents would leave nothing to pick from, so it goes before the draw. With no
    // tier left, the pick is from the whole catalogue.
    std::erase_if(tiers, [&](const TalentTierProba& odds) { return TalentsOfTier(catalog, odds.tier).empty(); });
    std::ranges::stable_sort(tiers, {}, &TalentTierProba::tier);
    AdjustTierWeights(tiers, registry);

    const std::vector<const TalentData*> talents =
        tiers.empty() ? catalog.talents : TalentsOfTier(catalog, DrawTier(tiers));
    return *Random::Pick(talents);
}

}  // namespace quenvald
