/*
 * Reads the season calendar and its reward track, then checks that the tiers rise. Read judges
 * each value alone, while Check compares neighbouring tiers and so needs the whole track.
 */
#include "progression/catalog/season_data.h"

#include "framework/catalog/record_reader.h"
#include "framework/utilities/time_utils.h"
#include "progression/catalog/loot_data.h"
#include "progression/catalog/store_data.h"

namespace quenvald {

void SeasonTrackItemData::Read(RecordReader& in) {
    in.Field("claimGoal", claimGoal).AtLeast(0);
    in.Field("freeBundle", freeBundle).Required();
    in.Field("premiumBundle", premiumBundle).Required();
}

void SeasonConfigData::Read(RecordReader& in) {
    std::string start;
    in.Field("startDate", start);
    in.Field("product", product).Required();
    in.Field("progressionCurrencyType", progressionCurrencyType).Required();
    in.Field("skipCurrencyType", skipCurrencyType).Required();
    in.Field("seasonDuration", seasonDuration).Above(0);
    in.Field("seasonCooldown", seasonCooldown).AtLeast(0);
    in.Field("trackItems", trackItems).Required();

    // The text is tested before it is converted, so the conversion sees only text that passed. On
    // a fault startDate keeps the value it had.
    if (TimeUtils::IsTimestamp(start)) {
        startDate = TimeUtils::GetDateFromFormattedTimestamp(start);
    } else {
        in.faults.Add("startDate", "expected a time like \"12/31/2026 00:00:00\"");
    }
}

void SeasonConfigData::Check(const AssetManager& /*assets*/, const RecordFaults& faults) const {
    // Starts at 1 because the first tier has none before it. Goals of 0, 10, 10 give a fault at
    // index 2, as equal goals are refused too.
    for (std::size_t i = 1; i < trackItems.size(); ++i) {
        if (trackItems[i].claimGoal <= trackItems[i - 1].claimGoal) {
            faults.In("trackItems").At(i).Add("claimGoal", "must be above the goal before it");
        }
    }
}

}  // namespace quenvald
