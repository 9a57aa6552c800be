#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/save/i_registry.h"
#include "platform/time/date_time.h"
#include "progression/profile/player_profile.h"

namespace quenvald {

class DailyQuestConfigData;
class Database;
class QuestObjectiveData;
struct DailyQuestRewardData;

// The day's quests: how far each objective has come, the points that claiming them has earned, and which chests those
// points have opened. It only keeps the books. Whoever claims something checks that it is due, and grants the reward.
class DailyQuestRegistry final : public IRegistry {
public:
    DailyQuestRegistry(PlayerProfile& playerProfile, const Database& database)
        : _day(playerProfile.dailyQuestProfile), _database(database) {}

    Signal<> OnReset;
    // With the objective's id.
    Signal<const std::string&> OnQuestComplete;
    Signal<> OnObjectiveClaimed;

    IDailyQuestProfile& DailyQuestProfile() const { return _day; }

    // Starts a new day at the device's time, or at the server's. No objective's record outlives it.
    void ResetDailyQuest();
    void ResetDailyQuest(DateTime serverNow);
    // Moves the start of the day to a time by the server's clock, and leaves what has been done in it.
    void MoveDayStart(DateTime serverTime);
    DateTime DayStart() const;
    // Zero or less once the day is over.
    TimeSpan GetRemainingTime(DateTime serverNow) const;

    // The records of the objectives of one kind that still count, in the catalog's order. Asking creates them.
    template <class Kind>
    std::vector<IQuestObjectiveProfile*> GetActiveQuestProfileOfType() {
        return GetActiveQuestProfiles(
            [](const QuestObjectiveData* objective) { return dynamic_cast<const Kind*>(objective) != nullptr; });
    }
    // Null while nothing of the objective's kind has happened today.
    IQuestObjectiveProfile* GetQuestObjectiveProfileById(std::string_view objectiveId) const;
    void IncrementObjectiveCount(IQuestObjectiveProfile& profile, int quantity);

    void ClaimObjectiveReward(const QuestObjectiveData& objective);
    // Takes the catalog's own record, and throws std::out_of_range for any other.
    void ClaimReward(const DailyQuestRewardData& chest);

    bool CanClaimAnyReward() const;
    bool CanClaimAnyQuestObjectives() const;

private:
    std::vector<IQuestObjectiveProfile*> GetActiveQuestProfiles(bool (*isOfKind)(const QuestObjectiveData*));
    QuestObjectiveProfile& RecordOf(std::string_view objectiveId);
    void Reset(DateTime start, bool isServerTime);
    void Stamp(DateTime start, bool isServerTime);
    const DailyQuestConfigData& Config() const;

    quenvald::DailyQuestProfile& _day;
    const Database& _database;
};

}  // namespace quenvald
