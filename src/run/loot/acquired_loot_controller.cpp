/*
 * Rebuilds the list of banked coins and loot from the hero's stats each time Refresh is called.
 * Coins come first, as a tile and as a line of text, then a tile for each reward whose icon is
 * found.
 */
#include "run/loot/acquired_loot_controller.h"

#include "framework/catalog/database.h"
#include "framework/utilities/transform_utils.h"
#include "platform/core/log.h"
#include "platform/text/label.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/database_config.h"
#include "progression/rewards/reward_icon.h"
#include "run/loot/loot_item_controller.h"
#include "run/stats/hero_stats.h"

namespace quenvald {

void AcquiredLootController::Created() {
    // Keeps the format before Refresh overwrites it with an amount, so this has to run before the
    // first Refresh.
    _currencyLabel = softCurrencyText->Text();
}

void AcquiredLootController::Refresh() {
    const int coins = heroStats->softCurrency;
    const bool isEmpty = coins <= 0 && heroStats->rewards.empty();
    emptyNote->SetActive(isEmpty);
    container->SetActive(!isEmpty);

    // Without this, a second Refresh would add the same tiles again.
    TransformUtils::RemoveAllChildren(*container);
    if (coins > 0) AddLootTile(lootItemTemplate, *container, softCurrencyTypeData->icon, coins);
    for (const RewardInfo& reward : heroStats->rewards) {
        // A reward without an icon is logged and left out, and the others still get their tiles.
        if (const Sprite icon = GetRewardIcon(database->Current().assetManager.GetAsset(reward.rewardId))) {
            AddLootTile(lootItemTemplate, *container, icon, reward.quantity);
        } else {
            Log::Error("Could not find reward with id {}, make sure Asset Manager has been populated correctly",
                       reward.rewardId);
        }
    }
    softCurrencyText->SetFormatted(_currencyLabel, coins);
    softCurrencyText->Object().SetActive(coins > 0);
}

}  // namespace quenvald
