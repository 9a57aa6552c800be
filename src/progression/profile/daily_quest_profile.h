#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "progression/profile/profiles.h"

namespace quenvald {

// The player's day of quests: what has been counted, the points earned and the chests claimed.
class DailyQuestProfile final {
public:
    explicit DailyQuestProfile(DailyQuestSave_0_1& record) : _content(&record) {}

    DailyQuestSave_0_1& Content() { return *_content; }
    std::deque<QuestObjectiveProfile>& QuestObjectiveProfiles() { return _content->questObjectives; }
    const std::deque<QuestObjectiveProfile>& QuestObjectives() const { return _content->questObjectives; }
    const std::vector<bool>& ClaimedRewards() const { return _content->claimedRewards; }
    // The last reset. Empty before the first.
    const std::string& Timestamp() const { return _content->timestamp; }
    // Whether the server's clock gave the timestamp, rather than the device's.
    bool IsServerTimestamp() const { return _content->isServerTimestamp; }
    int Progress() const { return _content->progress; }

    QuestObjectiveProfile& AddQuestObjective(std::string_view objectiveId);
    // Ends the life of every objective profile handed out so far.
    void ResetQuestObjectives() { _content->questObjectives.clear(); }
    void ResetClaimRewards(int count);
    // Throws std::out_of_range for a chest that the day does not have.
    void SetClaimedRewardAt(int index);

private:
    DailyQuestSave_0_1* _content;
};

using IDailyQuestProfile = const DailyQuestProfile;

}  // namespace quenvald
