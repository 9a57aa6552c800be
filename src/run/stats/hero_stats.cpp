/*
 * Answers questions about the sheet's abilities, where one never taken counts as zero, and takes
 * the rage back out of the attack.
 */
#include "run/stats/hero_stats.h"

#include "platform/core/math.h"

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

int CalmAttack(const HeroStats& stats) {
    return SaturatingSubtract(stats.attackPower, stats.rageBonus);
}

}  // namespace quenvald
