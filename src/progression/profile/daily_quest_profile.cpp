/*
 * Changes the day's saved quest record in place.
 */
#include "progression/profile/daily_quest_profile.h"

#include <stdexcept>

namespace quenvald {

// Does not look for an objective with the same id. References to earlier objectives stay valid.
QuestObjectiveProfile& DailyQuestProfile::AddQuestObjective(std::string_view objectiveId) {
    QuestObjectiveProfile& objective = _content->questObjectives.emplace_back();
    objective.id = objectiveId;
    return objective;
}

// After a reset to 3, indexes 0 to 2 can be claimed.
void DailyQuestProfile::ResetClaimRewards(int count) {
    _content->claimedRewards.assign(count, false);
}

void DailyQuestProfile::SetClaimedRewardAt(int index) {
    if (index < 0 || index >= std::ssize(_content->claimedRewards)) {
        throw std::out_of_range("DailyQuestProfile.SetClaimRewardAt() : index higher than available rewards");
    }
    _content->claimedRewards[index] = true;
}

}  // namespace quenvald
