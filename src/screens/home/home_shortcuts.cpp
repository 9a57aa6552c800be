/*
 * Keeps two shortcuts of the home up to date: the milestone chest and the daily quests. The chest
 * is redrawn only when its owner calls Refresh with a chapter and a difficulty. The quest button
 * refreshes itself on signals from its registry, and its countdown is polled in Update. Both need
 * Construct before anything else.
 */
#include "screens/home/home_shortcuts.h"

#include "framework/catalog/database.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "framework/network_time/network_time_manager.h"
#include "framework/widgets/notification_controller.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "progression/catalog/daily_quest_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/milestone_data.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/quests/daily_quest_registry.h"

namespace quenvald {

void MilestoneRewardChestUI::Construct(const ChapterRegistry& chapterRegistry, const LocalizationManager& localizer) {
    _chapterRegistry = &chapterRegistry;
    _localizer = &localizer;
}

void MilestoneRewardChestUI::Refresh(const ChapterData& chapter, int difficulty) {
    const MilestoneRewardsDataElement* next = _chapterRegistry->GetNextRewardData(chapter, difficulty);
    // Without a next reward the whole shortcut disappears, and its text and picture are left as
    // they were.
    button->Object().SetActive(next != nullptr);
    if (!next) return;

    const bool allClaimed = _chapterRegistry->AllRewardsClaimed(chapter, difficulty);
    // Stage indices start at 0 and the player counts from 1, so index 4 is shown as 5.
    text->SetText(_localizer->TranslateWithArgs(
        allClaimed ? TextIDs::IDMilestoneObjectivesClaimed : TextIDs::IDMilestoneObjective,
        _chapterRegistry->GetStageIndex(next->stage) + 1));
    notification->SetNotificationEnabled(_chapterRegistry->CanClaimAnyReward());
    chestImage->sprite = allClaimed ? openChest : closedChest;
}

void DailyQuestButtonController::Construct(DailyQuestRegistry& dailyQuestRegistry, const Database& database,
                                           const NetworkTimeManager& networkTimeManager) {
    _dailyQuestRegistry = &dailyQuestRegistry;
    _database = &database;
    _networkTimeManager = &networkTimeManager;
}

void DailyQuestButtonController::OnInitialized() {
    _dailyQuestRegistry->OnObjectiveClaimed.Subscribe(*this, &DailyQuestButtonController::Refresh);
    // A new day empties the bar, or it would show yesterday's points until the next claim.
    _dailyQuestRegistry->OnReset.Subscribe(*this, &DailyQuestButtonController::Refresh);
}

// Mirrors OnInitialized: a subscription added there has to be removed here too.
void DailyQuestButtonController::OnDestroyed() {
    _dailyQuestRegistry->OnObjectiveClaimed.Unsubscribe(*this, &DailyQuestButtonController::Refresh);
    _dailyQuestRegistry->OnReset.Unsubscribe(*this, &DailyQuestButtonController::Refresh);
}

void DailyQuestButtonController::OnRefresh() {
    const auto& chests = _database->Current().dailyQuestConfigData.dailyQuestRewards;
    // The last chest's goal stands for the full bar, so the chests must be listed with the highest
    // goal last.
    const int goal = chests.empty() ? 0 : chests.back().goal.quantity;
    const int points = _dailyQuestRegistry->DailyQuestProfile().Progress();
    // With a goal of 120, 30 points fill a quarter. The comparison comes first so that a goal of
    // 0, as when there are no chests, gives a full bar and no division by zero.
    progressImage->fillAmount = points >= goal ? 1 : static_cast<float>(points) / static_cast<float>(goal);
}

// Does nothing before initialization or while the quest profile has no timestamp to count from.
void DailyQuestButtonController::Update() {
    if (!Initialized() || _dailyQuestRegistry->DailyQuestProfile().Timestamp().empty()) return;
    const TimeSpan remaining = _dailyQuestRegistry->GetRemainingTime(_networkTimeManager->Now());
    // The label is written only when Tick returns true, not on each update.
    if (_countdown.Tick(remaining)) timerText->SetText(_countdown.Text());
}

}  // namespace quenvald
