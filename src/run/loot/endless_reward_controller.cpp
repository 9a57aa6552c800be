/*
 * Carries an endless floor's loot from the roll to the player's profile. SetLootTable banks a drop
 * in the hero's stats and records the list as owed; GiveRewards, called directly or when the level
 * completes, grants the list and clears the debt.
 */
#include "run/loot/endless_reward_controller.h"

#include "framework/catalog/database.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/loot_data.h"
#include "progression/rewards/reward_manager.h"
#include "run/context/base_game_context.h"
#include "run/loot/owed_endless_loot.h"
#include "run/stats/hero_stats.h"

namespace quenvald {

void EndlessRewardController::Created() {
    gameContext->OnLevelComplete.Subscribe(*this, &EndlessRewardController::GiveRewards);
    OnReward.Raise(0, 0);
}

void EndlessRewardController::SetLootTable(const LootTableData& lootTable) {
    _itemLootTableProfile.lootTableData = &lootTable;
    const LootData* loot = gameContext->rewardManager->Drop(lootTable, /*guaranteed=*/true, /*allowLocked=*/true);
    // A roll without usable loot leaves both the bank and the debt as they were.
    if (!loot || !loot->lootType) return;

    gameContext->heroStats->AddReward({_database->Current().assetManager.GetAssetId(loot->lootType), loot->quantity});
    _owedLoot->Owe(gameContext->heroStats->rewards);
}

void EndlessRewardController::GiveRewards() {
    // The list is emptied before anything is granted, so a second call finds nothing to give
    // twice.
    for (const RewardInfo& reward : std::exchange(gameContext->heroStats->rewards, {})) {
        gameContext->rewardManager->GrantReward(reward);
    }
    _owedLoot->Forget();
}

}  // namespace quenvald
