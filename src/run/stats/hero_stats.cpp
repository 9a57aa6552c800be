#include "run/stats/hero_stats.h"

namespace quenvald {

int HeroStats::GetAbilityCount(const AbilityData& ability) const {
    const int* count = acquiredAbilities.Find(&ability);
    return count ? *count : 0;
}

int HeroStats::AcquiredAbilityCount() const {
    int total = 0;
    for (const auto& [ability, count] : acquiredAbilities) {
        total += count;
    }
    return total;
}

}  // namespace quenvald
