#pragma once

#include "platform/time/date_time.h"

namespace quenvald {

class SeasonConfigData;

// Where a moment falls in the calendar that all players share: a season, then its cooldown, over and over.
struct SeasonInfo {
    // From 1. Before the first season the numbers go on backwards.
    int seasonNumber = 0;
    bool isOnCooldown = false;
    // The seconds until the season ends or, during the cooldown, until the next one starts.
    double remainingTime = 0;
    // The seconds until the season ends, and 0 from then on.
    double remainingSeasonTime = 0;

    static SeasonInfo At(DateTime time, const SeasonConfigData& config);

    bool HasEnded() const { return remainingSeasonTime <= 0; }
    // The season that players join and buy the pass for: this one, or the next once this one has ended.
    int OpenSeasonNumber() const;
};

}  // namespace quenvald
