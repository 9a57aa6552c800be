/*
 * Builds the list of milestones for one difficulty and turns a claim into granted loot. Showing,
 * refreshing and picking another difficulty all lead to ShowDifficulty, which returns the old rows
 * to a pool and fills new ones from the catalog. Each row's signals lead back here: a claim goes
 * to Claim, a held chest to the tooltip, and both find their loot through GetLootTables. Construct
 * must run first, since it creates the pool and stores the services.
 */
#include "screens/milestones/milestone_reward_controller.h"

#include <algorithm>

#include "framework/catalog/asset_manager.h"
#include "framework/catalog/database.h"
#include "framework/events/event_dispatcher.h"
#include "platform/ui/scroll_view.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/loot_data.h"
#include "progression/catalog/milestone_data.h"
#include "progression/events/progression_events.h"
#include "progression/rewards/reward_manager.h"
#include "screens/home/difficulty_selector.h"
#include "screens/milestones/milestone_reward_container.h"
#include "screens/milestones/milestone_reward_tooltip.h"

namespace quenvald {

void MilestoneRewardController::Construct(ChapterRegistry& chapterRegistry, const Database& database,
                                          RewardManager& rewardManager, EventDispatcher& eventDispatcher,
                                          const LocalizationManager& localizer, const UnlockManager& unlockManager) {
    _chapterRegistry = &chapterRegistry;
    _database = &database;
    _rewardManager = &rewardManager;
    _eventDispatcher = &eventDispatcher;
    _localizer = &localizer;

    towerDifficultyViewController->Construct(chapterRegistry, unlockManager, database, localizer);
    towerDifficultyViewController->DifficultyChanged.Subscribe(*this, &MilestoneRewardController::ShowDifficulty);
    // The template and the scroll view have to be set before this point.
    _pool.emplace(milestoneRewardContainerTemplate, contentScroll->Content().Object());
}

void MilestoneRewardController::OnShow(const std::any& param) {
    // The parameter must hold a Parameters value; any_cast throws std::bad_any_cast for anything
    // else, an empty std::any included.
    ShowDifficulty(std::any_cast<Parameters>(param).Difficulty);
}

void MilestoneRewardController::OnRefresh() {
    // A hidden list can be skipped, because OnShow builds it afresh.
    if (IsShown()) ShowDifficulty(_difficulty);
}

void MilestoneRewardController::ShowDifficulty(int difficulty) {
    _difficulty = difficulty;
    ClearRows();

    const DatabaseConfig& catalog = _database->Current();
    for (int chapter = 0; chapter < std::ssize(catalog.chapters); ++chapter) {
        // Skips chapters without this difficulty: one with 2 difficulties has indexes 0 and 1, so
        // difficulty 2 leaves it out.
        if (std::ssize(catalog.chapters[chapter]->difficulties) <= difficulty) continue;
        // Restarts at 0 for each chapter. The registry knows a reward by this number, so it is
        // fixed here, before sorting moves the rows.
        int rewardIndex = 0;
        for (const auto* milestone : catalog.milestoneRewardsData.GetRewardsForChapter(chapter)) {
            AddRow(*milestone, rewardIndex++);
        }
    }

    // Sorts by the numeric order of MilestoneRewardState, so reordering its enumerators would
    // reorder the list. Being stable, the sort keeps rows of equal state in chapter order.
    std::ranges::stable_sort(_rewardContainers, {}, &MilestoneRewardContainer::State);
    for (MilestoneRewardContainer* row : _rewardContainers) {
        // Pooled objects may sit anywhere among their siblings. Sending each to the end in turn
        // leaves them in sorted order: after A, B and C, C is last.
        row->Object().SetAsLastSibling();
    }
    towerDifficultyViewController->Refresh(difficulty);
    contentScroll->Content().SetAnchoredPosition({0, 0});
}

void MilestoneRewardController::ClearRows() {
    for (MilestoneRewardContainer* row : std::exchange(_rewardContainers, {})) {
        _pool->PutObject(row->Object());
        // Rows are reused, so a subscription left behind would be joined by a second one in
        // AddRow, and one tap would then call Claim twice.
        row->OnClaim.UnsubscribeAll(*this);
        row->OnDisplayContents.UnsubscribeAll(*this);
        row->OnHideContents.UnsubscribeAll(*this);
    }
}

void MilestoneRewardController::AddRow(const MilestoneRewardsDataElement& milestone, int rewardIndex) {
    auto& row = _pool->GetObject().Get<MilestoneRewardContainer>();
    _rewardContainers.push_back(&row);
    row.Object().name = milestone.stage;
    row.Construct(*_chapterRegistry, *_localizer);
    row.SetData(milestone, _difficulty, rewardIndex);

    row.OnClaim.Subscribe(*this, &MilestoneRewardController::Claim);
    row.OnDisplayContents.Subscribe(*this, [this](const MilestoneRewardContainer& held, const RectTransform& chest) {
        // The tables are looked up when the tooltip is requested, not when the row is built.
        tooltip->Show(GetLootTables(held), chest);
    });
    row.OnHideContents.Subscribe(*this, [this] { tooltip->Hide(); });
}

void MilestoneRewardController::Claim(const MilestoneRewardContainer& row) {
    std::vector<RewardInfo> rewards;
    for (const LootTableData* table : GetLootTables(row)) {
        RewardInfo reward = _rewardManager->GrantRewardFromLoot(_rewardManager->Drop(*table, false, false));
        // A reward with an empty id is left out of what is revealed.
        if (!reward.rewardId.empty()) rewards.push_back(std::move(reward));
    }

    const int chapter = row.Data().chapterIndex;
    // Recorded before the selector is refreshed and the event dispatched, so both run with the
    // claim already made.
    _chapterRegistry->ClaimReward(chapter, row.DifficultyIndex(), row.RewardIndex());
    towerDifficultyViewController->Refresh(_difficulty);
    _eventDispatcher->Dispatch(
        MilestoneRewardClaimedEvent{{}, chapter, row.StageIndex(), row.DifficultyIndex(), row.RewardIndex()});
    // Raised even if no reward was kept; the list is then empty.
    OnReward.Raise(rewards, chestTemplate);
}

std::vector<const LootTableData*> MilestoneRewardController::GetLootTables(const MilestoneRewardContainer& row) const {
    std::vector<const LootTableData*> tables;
    // Tries each slot and skips those whose name finds no asset, so the result can be shorter than
    // MaxLootTables: if only slots 0 and 2 resolve, it holds two tables, in that order.
    for (int index = 0; index < MilestoneRewardsDataElement::MaxLootTables; ++index) {
        const std::string name = row.Data().GetLootTableName(row.DifficultyIndex(), index);
        if (const auto* table = _database->Current().assetManager.GetAsset<LootTableData>(name))
            tables.push_back(table);
    }
    return tables;
}

}  // namespace quenvald
