/*
 * Loads the daily quests, with the objectives and the chests that their points open, and finds an
 * objective by its id. At least the chests must be given, and each needs both a goal and a bundle.
 */
#include "progression/catalog/daily_quest_data.h"

#include <fmt/core.h>

#include "framework/catalog/record_reader.h"
#include "progression/catalog/find_row.h"
#include "progression/catalog/loot_data.h"
#include "progression/catalog/quest_objective_data.h"

namespace quenvald {

void DailyQuestRewardData::Read(RecordReader& in) {
    in.Field("goal", goal).Required();
    in.Field("bundleData", bundleData).Required();
}

const QuestObjectiveData* DailyQuestConfigData::GetQuestObjectiveById(std::string_view id) const {
    return FindRecord(questObjectives, &QuestObjectiveData::name, id);
}

void DailyQuestConfigData::Read(RecordReader& in) {
    // A day of zero hours would never last, so the length must be positive.
    in.Field("duration", duration).Above(0);
    in.Field("questObjectives", questObjectives);
    in.Field("dailyQuestRewards", dailyQuestRewards).Required();
    in.Field("mainCurrency", mainCurrency);
    // Four chests fit; a fifth is reported.
    if (std::ssize(dailyQuestRewards) > MaxRewards) {
        in.faults.Add("dailyQuestRewards", fmt::format("the quest screen has room for {} chests", MaxRewards));
    }
}

}  // namespace quenvald
