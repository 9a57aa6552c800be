/*
 * Keeps the running day in the player's profile and judges it against the catalog's current quest
 * configuration. Reset and MoveDayStart set when the day began, increments and claims then change
 * its records, and the Can and Get methods read them. A change is written in full before its
 * signals are raised, so listeners see the finished state.
 */
#include "progression/quests/daily_quest_registry.h"

#include <algorithm>

#include "framework/catalog/database.h"
#include "framework/utilities/time_utils.h"
#include "platform/core/math.h"
#include "progression/catalog/daily_quest_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/quest_objective_data.h"

namespace quenvald {

void DailyQuestRegistry::ResetDailyQuest() {
    Reset(TimeUtils::Now(), false);
}

void DailyQuestRegistry::ResetDailyQuest(DateTime serverNow) {
    Reset(serverNow, true);
}

void DailyQuestRegistry::Reset(DateTime start, bool isServerTime) {
    _day.Content().progress = 0;
    Stamp(start, isServerTime);
    _day.ResetClaimRewards(static_cast<int>(Config().dailyQuestRewards.size()));
    _day.ResetQuestObjectives();
    OnChanged.Raise();
    OnReset.Raise();
}

void DailyQuestRegistry::MoveDayStart(DateTime serverTime) {
    // Passing DayStart() keeps the time and only marks it as the server's.
    Stamp(serverTime, true);
    OnChanged.Raise();
}

void DailyQuestRegistry::Stamp(DateTime start, bool isServerTime) {
    _day.Content().timestamp = TimeUtils::GetFormattedTimestamp(start);
    _day.Content().isServerTimestamp = isServerTime;
}

DateTime DailyQuestRegistry::DayStart() const {
    return TimeUtils::GetDateFromFormattedTimestamp(_day.Timestamp());
}

// With a 24-hour day, a start 5 hours ago leaves 19 and one 30 hours ago leaves -6. A start 3
// hours ahead gives 27, more than a whole day, by which DailyQuestManager spots a stamp from the
// server's future.
TimeSpan DailyQuestRegistry::GetRemainingTime(DateTime serverNow) const {
    return TimeSpan::FromHours(Config().duration) - (serverNow - DayStart());
}

IQuestObjectiveProfile* DailyQuestRegistry::GetQuestObjectiveProfileById(std::string_view objectiveId) const {
    return FindProfile(_day.QuestObjectives(), objectiveId);
}

void DailyQuestRegistry::IncrementObjectiveCount(IQuestObjectiveProfile& profile, int quantity) {
    const QuestObjectiveData* objective = Config().GetQuestObjectiveById(profile.id);
    if (!objective) return;

    // The profile passed in is read-only, so the writable record is looked up by id, and added if
    // the day has none.
    QuestObjectiveProfile& record = RecordOf(objective->id);
    record.count = SaturatingAdd(record.count, quantity);
    // Settled before OnChanged, so that no handler can alter the outcome. From 2 of 3, adding 5
    // gives 7 and completes it; a further call would raise OnQuestComplete again.
    const bool isComplete = record.count >= objective->count;
    OnChanged.Raise();
    if (isComplete) OnQuestComplete.Raise(objective->id);
}

void DailyQuestRegistry::ClaimObjectiveReward(const QuestObjectiveData& objective) {
    RecordOf(objective.id).claimed = true;
    _day.Content().progress = SaturatingAdd(_day.Progress(), objective.reward.quantity);
    OnChanged.Raise();
    OnObjectiveClaimed.Raise();
}

void DailyQuestRegistry::ClaimReward(const DailyQuestRewardData& chest) {
    const auto& chests = Config().dailyQuestRewards;
    // Compares addresses, so an equal copy of a chest is not found and yields -1.
    const auto found = std::ranges::find_if(chests, [&](const auto& candidate) { return &candidate == &chest; });
    _day.SetClaimedRewardAt(found == chests.end() ? -1 : static_cast<int>(found - chests.begin()));
    OnChanged.Raise();
}

bool DailyQuestRegistry::CanClaimAnyReward() const {
    const auto& chests = Config().dailyQuestRewards;
    for (std::size_t i = 0; i < chests.size(); ++i) {
        // Progress is compared, not spent: at 45 points, chests with goals of 20 and 40 are both
        // due.
        if (!_day.ClaimedRewards().at(i) && _day.Progress() >= chests[i].goal.quantity) return true;
    }
    return false;
}

bool DailyQuestRegistry::CanClaimAnyQuestObjectives() const {
    return std::ranges::any_of(Config().questObjectives, [this](const QuestObjectiveData* objective) {
        IQuestObjectiveProfile* record = GetQuestObjectiveProfileById(objective->id);
        return record && !record->claimed && record->count >= objective->count;
    });
}

std::vector<IQuestObjectiveProfile*> DailyQuestRegistry::GetActiveQuestProfiles(
    bool (*isOfKind)(const QuestObjectiveData*)) {
    std::vector<IQuestObjectiveProfile*> active;
    for (const QuestObjectiveData* objective : Config().questObjectives) {
        if (!isOfKind(objective)) continue;
        IQuestObjectiveProfile& record = RecordOf(objective->id);
        // RecordOf may add to the list while earlier pointers are held, which relies on records
        // staying in place as it grows.
        if (!record.claimed && record.count < objective->count) active.push_back(&record);
    }
    return active;
}

QuestObjectiveProfile& DailyQuestRegistry::RecordOf(std::string_view objectiveId) {
    QuestObjectiveProfile* record = FindProfile(_day.QuestObjectiveProfiles(), objectiveId);
    return record ? *record : _day.AddQuestObjective(objectiveId);
}

const DailyQuestConfigData& DailyQuestRegistry::Config() const {
    return _database.Current().dailyQuestConfigData;
}

}  // namespace quenvald
