/*
 * Places a moment in the repeating season calendar by arithmetic on the configured start date and
 * lengths, without keeping any state.
 */
#include "progression/seasons/season_info.h"

#include <cmath>

#include "platform/core/math.h"
#include "progression/catalog/season_data.h"

namespace quenvald {

SeasonInfo SeasonInfo::At(DateTime time, const SeasonConfigData& config) {
    const double season = TimeSpan::FromDays(config.seasonDuration).TotalSeconds();
    const double cycle = season + TimeSpan::FromDays(config.seasonCooldown).TotalSeconds();
    const double elapsed = (time - config.startDate).TotalSeconds();
    // Floor also handles moments before the start: with 30 days of season and 5 of cooldown, day
    // -3 gives -1 cycles and 32 days into the cycle, which is season 0 on cooldown with 3 days
    // left.
    const double cyclesOver = std::floor(elapsed / cycle);
    const double intoCycle = elapsed - cyclesOver * cycle;

    SeasonInfo info;
    info.seasonNumber = TruncateToInt(cyclesOver + 1);
    // At the exact end of a season this is still false, although HasEnded already answers true.
    info.isOnCooldown = intoCycle > season;
    info.remainingSeasonTime = info.isOnCooldown ? 0 : season - intoCycle;
    info.remainingTime = info.isOnCooldown ? cycle - intoCycle : info.remainingSeasonTime;
    return info;
}

int SeasonInfo::OpenSeasonNumber() const {
    return HasEnded() ? SaturatingAdd(seasonNumber, 1) : seasonNumber;
}

}  // namespace quenvald
