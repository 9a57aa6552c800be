/*
 * Works out the way to the next tier by subtracting the last goal reached from the running total.
 */
#include "screens/season/tier_progress.h"

#include "progression/catalog/season_data.h"
#include "progression/seasons/season_registry.h"

namespace quenvald {

TierProgress TierProgress::Of(const SeasonRegistry& registry, const SeasonConfigData& config) {
    const std::vector<SeasonTrackItemData>& tiers = config.trackItems;
    const int level = registry.GetReachedTierCount();
    // With goals of 10, 25 and 45 and a progress of 32, two tiers are reached: 7 points of 20.
    const int passed = level == 0 ? 0 : tiers[level - 1].claimGoal;
    // Has to come before the next line, since at the top there is no tiers[level] to read.
    if (level == std::ssize(tiers)) return {level, true, passed, passed};
    return {level, false, registry.SeasonProfile().Progress() - passed, tiers[level].claimGoal - passed};
}

}  // namespace quenvald
