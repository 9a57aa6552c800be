/*
 * Turns the run's signals into coins and rewards. The handlers count on a fixed order: the chapter
 * is loaded before a stage and the stage before a spawn, because RollLoot reads what those two
 * have set. Each roll weighs the stage's count and the run's total against the chapter's range.
 * Pending drops and coins reach heroStats when a stage is complete, and GiveRewards pays out only
 * what is there, so the loot of an unfinished stage is lost.
 */
#include "run/loot/reward_controller.h"

#include "framework/catalog/database.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/database_config.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/rewards/reward_icon.h"
#include "progression/rewards/reward_manager.h"
#include "progression/wallet/player_registry.h"
#include "run/context/game_context.h"
#include "run/drops/drop_layouts.h"
#include "run/drops/enemy_drop.h"
#include "run/enemies/agent_manager.h"
#include "run/loot/loot_item_controller.h"
#include "run/spawning/spawner.h"
#include "run/stats/hero_stats.h"

namespace quenvald {

void RewardController::Created() {
    gameContext->OnChapterLoaded.Subscribe(*this, &RewardController::OnChapterLoaded);
    gameContext->OnStageLoaded.Subscribe(*this, &RewardController::OnStageLoaded);
    gameContext->OnStageComplete.Subscribe(*this, &RewardController::OnStageComplete);
    gameContext->OnSkipStage.Subscribe(*this, &RewardController::OnSkipStage);
    gameContext->OnGameOver.Subscribe(*this, &RewardController::GiveRewards);
    gameContext->OnLevelComplete.Subscribe(*this, &RewardController::GiveRewards);
    agentManager->OnAgentPreDestroyed.Subscribe(*this, &RewardController::OnAgentPreDestroyed);
    spawner->OnSpawn.Subscribe(*this, &RewardController::OnSpawn);
}

// OnStageComplete zeroes the stage's count as it moves the drops to the sheet, so that a banked
// drop is not counted on both sides.
int RewardController::TotalDropCount() const {
    return _stageDropCount + gameContext->heroStats->RewardCount();
}

void RewardController::Refresh() {
    OnReward.Raise(gameContext->heroStats->softCurrency, _pendingSoftCurrency);
}

void RewardController::OnChapterLoaded() {
    ForgetUnbanked();
    _chapter = &gameContext->CurrentChapter();
    // What the drops show cannot be known before they are rolled, but what the chapter can drop can.
    const bool complete = IsChapterComplete();
    for (const StageData* stage : _chapter->stages) {
        // A finished chapter rolls on its secondary tables, so only the icons of the table that
        // applies are prewarmed.
        const LootTableData* table = (complete ? stage->secondaryLootTable : stage->primaryLootTable).lootTable;
        if (!table) continue;
        for (const LootTableItemData& item : table->items) {
            PrewarmLoot(GetRewardIcon(item.lootData.lootType));
        }
    }
}

void RewardController::OnStageLoaded() {
    const StageData& stage = gameContext->CurrentStage();
    _stageDropCount = 0;
    _stageLootTable = IsChapterComplete() ? stage.secondaryLootTable : stage.primaryLootTable;
    _itemLootTableProfile = {_stageLootTable.lootTable};
}

void RewardController::OnSpawn(Agent& agent) {
    const LootData* loot = RollLoot();
    if (!loot) return;

    _agentDrops[&agent] = *loot;
    // Counted when it is handed out and not when it falls, so the stage's later rolls already see
    // it against the limits.
    ++_stageDropCount;
    agent.Highlight();
    onHighlightedAgent.Raise();
}

void RewardController::OnAgentPreDestroyed(Agent& agent) {
    const LootData* carried = _agentDrops.Find(&agent);
    if (!carried) return;

    // Copied first, because Remove ends the entry that carried points to.
    const LootData loot = *carried;
    _agentDrops.Remove(&agent);
    AddPending(loot);
    agent.Drop();

    SceneObject& drop = Instantiate(dropTemplate);
    drop.SetPosition(agent.Object().Position());
    drop.Get<EnemyDrop>().SetSprite(GetRewardIcon(loot.lootType));
    onDrop.Raise(drop);
}

void RewardController::OnSkipStage() {
    if (const LootData* loot = RollLoot()) AddPending(*loot);
}

const LootData* RewardController::RollLoot() const {
    const LootTableData* table = _itemLootTableProfile.lootTableData;
    if (!table) return nullptr;

    // The chapter's least number of drops is spread evenly over its stages.
    const IntVec2 range = _chapter->guaranteedDropRange;
    // Divided as floats: 3 drops over 10 stages are 0.3 each, where whole numbers would give 0 and
    // never force a drop.
    const float dropsPerStage = static_cast<float>(range.x) / static_cast<float>(_chapter->stages.size());
    const float dropsDue = dropsPerStage * static_cast<float>(gameContext->CurrentStageIndex() + 1);
    // With 0.3 drops to a stage, 1.2 are due at index 3. One drop so far forces the roll, and two
    // do not.
    const bool forced = dropsDue > static_cast<float>(TotalDropCount());
    // A forced roll passes over both limits. Any other stops at the stage's maxDrop or at the
    // chapter's upper bound.
    if (!forced && (_stageDropCount >= _stageLootTable.maxDrop || TotalDropCount() >= range.y)) return nullptr;

    const LootData* loot = gameContext->rewardManager->Drop(*table, forced, _stageLootTable.allowLockedItems);
    // An entry without a type counts as no loot, so callers need only test for null.
    return loot && loot->lootType ? loot : nullptr;
}

void RewardController::OnStageComplete(const StageData& stage) {
    HeroStats& sheet = *gameContext->heroStats;
    _stageDropCount = 0;
    _pendingSoftCurrency = SaturatingAdd(_pendingSoftCurrency, CoinsFor(stage));
    // Listeners get the balance from before the banking and the amount added: 100 and 20 when the
    // sheet goes to 120.
    const int previous = sheet.softCurrency;
    sheet.softCurrency = SaturatingAdd(previous, _pendingSoftCurrency);
    OnReward.Raise(previous, _pendingSoftCurrency);

    for (const RewardInfo& drop : _pendingDrops) {
        sheet.AddReward(drop);
    }
    // Without this the next stage would bank the same coins and drops again.
    ForgetUnbanked();
}

// Rounds once, after all the factors: 10 coins at 1.5 for difficulty, 1.1 for the hero and 1.2 for
// the chapter make 19.8, so 20.
int RewardController::CoinsFor(const StageData& stage) const {
    const float difficulty = gameContext->GetChapterDifficulty().softCurrencyMultiplier;
    const float chapter = IsChapterComplete() ? _chapter->secondaryCoinMultiplier : _chapter->primaryCoinMultiplier;
    const float hero = gameContext->heroStats->softCurrencyMultiplier;
    return RoundToInt(difficulty * static_cast<float>(stage.softCurrencyQuantity) * hero * chapter);
}

// A lost run comes here twice, and the second time finds nothing left.
void RewardController::GiveRewards() {
    HeroStats& sheet = *gameContext->heroStats;
    // The balance is zeroed as it is read, before the grant, so a second call sees 0 and grants no
    // coins.
    if (const int coins = std::exchange(sheet.softCurrency, 0); coins > 0) {
        gameContext->playerRegistry->GrantCurrency(softCurrencyType->id, coins);
    }
    for (const RewardInfo& reward : std::exchange(sheet.rewards, {})) {
        gameContext->rewardManager->GrantReward(reward);
    }
    ForgetUnbanked();
}

bool RewardController::IsChapterComplete() const {
    return gameContext->chapterRegistry->IsChapterComplete(*_chapter);
}

void RewardController::AddPending(const LootData& loot) {
    _pendingDrops.push_back({database->Current().assetManager.GetAssetId(loot.lootType), loot.quantity});
}

void RewardController::ForgetUnbanked() {
    _pendingSoftCurrency = 0;
    _pendingDrops.clear();
    _agentDrops.Clear();
}

}  // namespace quenvald
