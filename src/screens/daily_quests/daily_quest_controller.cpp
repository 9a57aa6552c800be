/*
 * Runs the daily quest screen: it draws the chests and the quest rows from the catalog and the
 * day's record, and pays out what the player claims. Claims arrive as signals from the widgets, go
 * into the registry first, are then granted, and end in a redraw that reads the registry back, so
 * the screen keeps no claim state of its own. The countdown runs apart from this, in Update.
 * Construct has to come before OnInitialized, which already uses the registry.
 */
#include "screens/daily_quests/daily_quest_controller.h"

#include <algorithm>

#include "framework/catalog/database.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/game_events.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "framework/network_time/network_time_manager.h"
#include "platform/text/label.h"
#include "platform/ui/scroll_view.h"
#include "progression/catalog/daily_quest_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/quest_objective_data.h"
#include "progression/catalog/unlock_data.h"
#include "progression/events/progression_events.h"
#include "progression/quests/daily_quest_registry.h"
#include "progression/rewards/reward_manager.h"
#include "progression/wallet/player_registry.h"
#include "screens/tooltips/bundle_tooltip_controller.h"

namespace quenvald {
namespace {

// Gives the filled part of a bar, capped at 1: 30 of 40 is 0.75 and 50 of 40 is 1. Testing the
// count first also means that a target of 0 reached by a count of 0 never gets to the division.
float Share(int count, int target) {
    return count >= target ? 1 : static_cast<float>(count) / static_cast<float>(target);
}

}  // namespace

void DailyQuestController::Construct(PlayerRegistry& playerRegistry, const GearRegistry& gearRegistry,
                                     DailyQuestRegistry& dailyQuestRegistry, const ChapterRegistry& chapterRegistry,
                                     const Database& database, RewardManager& rewardManager,
                                     EventDispatcher& eventDispatcher, const LocalizationManager& localizer,
                                     NetworkTimeManager& networkTimeManager, const UnlockManager& unlockManager) {
    EventScreen::Construct(chapterRegistry, localizer, networkTimeManager, unlockManager);
    _playerRegistry = &playerRegistry;
    _dailyQuestRegistry = &dailyQuestRegistry;
    _database = &database;
    _rewardManager = &rewardManager;
    _eventDispatcher = &eventDispatcher;
    bundleTooltip->Construct(gearRegistry);
}

void DailyQuestController::OnInitialized() {
    EventScreen::OnInitialized();
    // The pool can't be made earlier, because the template and the container are filled in by the
    // layout.
    _pool.emplace(dailyQuestItemControllerTemplate, *container);
    _dailyQuestRegistry->OnReset.Subscribe(*this, &DailyQuestController::Refresh);
    for (int index = 0; index < std::ssize(dailyQuestRewardControllers); ++index) {
        // The index is captured by value, since the loop variable is gone by the time a chest is
        // claimed. It also ties a widget's place in the list to the chest at the same place in the
        // catalog.
        dailyQuestRewardControllers[index]->OnClaim.Subscribe(*this, [this, index] { ClaimChest(index); });
    }
}

void DailyQuestController::OnDestroyed() {
    EventScreen::OnDestroyed();
    // The registry comes from outside and may outlive the screen, so a reset must no longer call
    // into it.
    _dailyQuestRegistry->OnReset.UnsubscribeAll(*this);
}

void DailyQuestController::FocusChanged(bool focused) {
    if (!focused || !IsShown()) return;
    // The login goes out before the redraw, so that whatever its handlers have changed by then is
    // already shown.
    _eventDispatcher->Dispatch(LoginEvent{});
    Refresh();
}

void DailyQuestController::Update() {
    if (!IsShown() || !_networkTimeManager->HasNetworkTime()) return;
    // The text is left alone unless the countdown reports a tick, which spares rebuilding it in
    // every frame.
    if (!_countdown.Tick(_dailyQuestRegistry->GetRemainingTime(_networkTimeManager->Now()))) return;
    timerText->SetText(_localizer->TranslateWithArgs(TextIDs::TimeRemaining, _countdown.ClockText()));
}

void DailyQuestController::OnRefresh() {
    if (!IsShown()) return;
    if (!RefreshCovers(_database->Current().unlockData.dailyQuestRequirement, TextIDs::UnlockDailyQuests)) return;
    RefreshChests();
    RefreshObjectives();
    contentScroll->Content().SetAnchoredPosition({0, 0});
}

void DailyQuestController::RefreshChests() {
    // The catalog must hold at least one chest, because the last one's goal is the full length of
    // the bar. With a last goal of 100, 50 points fill half of it. Widgets beyond the catalog's
    // chests are hidden.
    const std::vector<DailyQuestRewardData>& chests = Config().dailyQuestRewards;
    for (int index = 0; index < std::ssize(dailyQuestRewardControllers); ++index) {
        DailyQuestRewardController& widget = *dailyQuestRewardControllers[index];
        const bool isUsed = index < std::ssize(chests);
        widget.Object().SetActive(isUsed);
        if (!isUsed) continue;
        widget.SetClaimState(GetChestState(index));
        widget.SetQuantityGoal(chests[index].goal.quantity);
    }
    const int points = _dailyQuestRegistry->DailyQuestProfile().Progress();
    const int total = chests.back().goal.quantity;
    OnProgressChanged.Raise({points, total, Share(points, total)});
}

void DailyQuestController::RefreshObjectives() {
    // The handlers must go before a row returns to the pool. They hold the objective the row stood
    // for, so a reused row would otherwise claim its former quest as well as its new one.
    for (DailyQuestItemController* row : std::exchange(_objectives, {})) {
        row->OnClaim.UnsubscribeAll(*this);
        row->OnGoTo.UnsubscribeAll(*this);
        _pool->PutObject(row->Object());
    }
    // This is a copy of the pointers, so sorting leaves the catalog's own order as it was.
    std::vector<const QuestObjectiveData*> sorted = Config().questObjectives;
    // The order is that of the enum's values, so rearranging DailyQuestClaimState rearranges the
    // list. Quests in the same state keep their catalog order.
    std::ranges::stable_sort(sorted, {}, [this](const auto* objective) { return GetClaimStateByData(*objective); });
    for (const QuestObjectiveData* objective : sorted) {
        AddRow(*objective);
    }
}

void DailyQuestController::AddRow(const QuestObjectiveData& objective) {
    auto& row = _pool->GetObject().Get<DailyQuestItemController>();
    _objectives.push_back(&row);
    row.Object().name = objective.id;
    // A pooled row may still have its old place among its siblings. Moving it to the end as it is
    // added makes the rows follow the sorted list.
    row.Object().SetAsLastSibling();
    row.OnClaim.Subscribe(*this, [this, &row, &objective] { ClaimObjective(row, objective); });
    row.OnGoTo.Subscribe(*this, [this, &objective] { OnGoTo.Raise(objective.goTo); });

    IQuestObjectiveProfile* record = _dailyQuestRegistry->GetQuestObjectiveProfileById(objective.id);
    // An objective without a record counts as 0, and a surplus is cut off: 7 of 5 is shown as 5 of
    // 5.
    const int count = record ? std::min(record->count, objective.count) : 0;
    row.SetDescription(objective.GetDescription(*_localizer));
    row.SetProgress(count, objective.count, Share(count, objective.count));
    row.SetClaimState(GetClaimStateByData(objective));
    row.SetRewardQuantity(objective.reward.quantity);
}

// The row stays in its place, so that the next one does not slide under the finger.
void DailyQuestController::ClaimObjective(DailyQuestItemController& row, const QuestObjectiveData& objective) {
    // The registry has to record the claim before the row's state is read back below. The chests
    // follow because the claim can raise the day's points, whereas a full refresh would sort the
    // rows anew.
    _dailyQuestRegistry->ClaimObjectiveReward(objective);
    _playerRegistry->GrantCurrency(objective.reward.currencyType->id, objective.reward.quantity);
    row.SetClaimState(GetClaimStateByData(objective));
    RefreshChests();
}

void DailyQuestController::ClaimChest(int index) {
    // The at call throws on an index without a chest, before anything is recorded or granted.
    const DailyQuestRewardData& chest = Config().dailyQuestRewards.at(index);
    _dailyQuestRegistry->ClaimReward(chest);
    const std::vector<RewardInfo> rewards = _rewardManager->GrantRewardFromBundle(*chest.bundleData);
    _eventDispatcher->Dispatch(DailyQuestRewardClaimedEvent{{}, index});
    // Listeners get the rewards after the grant, so they have only to present them.
    OnReward.Raise(rewards);
    Refresh();
}

DailyQuestClaimState DailyQuestController::GetClaimStateByData(const QuestObjectiveData& objective) const {
    IQuestObjectiveProfile* record = _dailyQuestRegistry->GetQuestObjectiveProfileById(objective.id);
    // Claimed is tested first, because a claimed quest still has its full count and would
    // otherwise pass for claimable.
    if (record && record->claimed) return DailyQuestClaimState::Claimed;
    const bool isDone = record && record->count >= objective.count;
    return isDone ? DailyQuestClaimState::Claimable : DailyQuestClaimState::Unclaimable;
}

DailyQuestClaimState DailyQuestController::GetChestState(int index) const {
    IDailyQuestProfile& day = _dailyQuestRegistry->DailyQuestProfile();
    // The day's flags are looked up by the chest's position in the catalog, so the two lists must
    // keep the same order.
    if (day.ClaimedRewards().at(index)) return DailyQuestClaimState::Claimed;
    const bool isReached = day.Progress() >= Config().dailyQuestRewards[index].goal.quantity;
    return isReached ? DailyQuestClaimState::Claimable : DailyQuestClaimState::Unclaimable;
}

const DailyQuestConfigData& DailyQuestController::Config() const {
    return _database->Current().dailyQuestConfigData;
}

}  // namespace quenvald
