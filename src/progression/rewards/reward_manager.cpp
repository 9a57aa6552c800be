/*
 * Turns loot tables and bundles into rewards and pays them out. Drop and RollBundle only choose,
 * while the granting methods write to the gear registry and the wallet, so a caller can roll,
 * record and grant as separate steps. Between those steps a reward travels as an id and a
 * quantity. Locks are checked while rolling; the granting methods here do not check them again.
 */
#include "progression/rewards/reward_manager.h"

#include <stdexcept>

#include "framework/catalog/asset_manager.h"
#include "framework/catalog/database.h"
#include "platform/core/random.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/gear_data.h"
#include "progression/catalog/loot_data.h"
#include "progression/gear/gear_registry.h"
#include "progression/rewards/unlock_manager.h"
#include "progression/wallet/player_registry.h"

namespace quenvald {

const LootData* RewardManager::Drop(const LootTableData& table, bool guaranteed, bool allowLocked) const {
    std::vector<const LootTableItemData*> candidates;
    int totalWeight = 0;
    for (const LootTableItemData& item : table.items) {
        const DataAsset* type = item.lootData.lootType;
        if ((guaranteed && !type) || (!allowLocked && !IsUnlocked(type))) continue;
        candidates.push_back(&item);
        totalWeight = SaturatingAdd(totalWeight, item.weight);
    }

    int roll = Random::Range(0, totalWeight);
    for (const LootTableItemData* candidate : candidates) {
        // Walks along the weights: with 5, 3 and 2, a roll of 6 passes the first, leaves 1 and
        // lands on the second, as 1 is below 3.
        if (roll < candidate->weight) return &candidate->lootData;
        roll -= candidate->weight;
    }
    // Reached when the roll fell below no weight, such as 0 against weights that are all 0; the
    // first candidate then wins.
    return candidates.empty() ? nullptr : &candidates.front()->lootData;
}

bool RewardManager::IsUnlocked(const DataAsset* item) const {
    const auto* gear = dynamic_cast<const GearData*>(item);
    // A locked gear type settles it; otherwise the item's own requirement still has to be met.
    if (gear && !_unlockManager.IsItemUnlocked(&_gearRegistry.GetGearType(*gear))) return false;
    return _unlockManager.IsItemUnlocked(item);
}

RewardInfo RewardManager::GetRewardInfo(const DataAsset* item, int quantity) const {
    // An item that is no reward gets no id but keeps its quantity, so test the id to see whether
    // there is anything.
    return {IsRewardItem(item) ? item->name : "", quantity};
}

RewardInfo RewardManager::GetRewardInfoFromLoot(const LootData* loot) const {
    return loot && loot->lootType ? GetRewardInfo(loot->lootType, loot->quantity) : RewardInfo{};
}

RewardInfo RewardManager::GrantReward(const DataAsset* item, int quantity) {
    if (const auto* gear = dynamic_cast<const GearData*>(item)) {
        _gearRegistry.AddGear(*gear, quantity);
    } else if (const auto* currency = dynamic_cast<const CurrencyTypeData*>(item)) {
        _playerRegistry.GrantCurrency(currency->id, quantity);
    }
    return GetRewardInfo(item, quantity);
}

void RewardManager::GrantReward(const RewardInfo& reward) {
    GrantReward(_database.Current().assetManager.GetAsset(reward.rewardId), reward.quantity);
}

RewardInfo RewardManager::GrantRewardFromLoot(const LootData* loot) {
    return loot && loot->lootType ? GrantReward(loot->lootType, loot->quantity) : RewardInfo{};
}

void RewardManager::GrantAllRewards(const std::vector<RewardInfo>& rewards) {
    const DatabaseConfig& catalog = _database.Current();
    std::vector<GearInfo> gears;
    std::vector<CurrencyInfo> currencies;
    for (const RewardInfo& reward : rewards) {
        // Ids are sorted into the two batches, and one that matches neither is dropped without an
        // error.
        if (catalog.currencyConfigData.TryGetCurrency(reward.rewardId)) {
            currencies.push_back({reward.rewardId, reward.quantity});
        } else if (catalog.GetGearById(reward.rewardId)) {
            gears.push_back({reward.rewardId, reward.quantity});
        }
    }
    _gearRegistry.AddGears(gears);
    _playerRegistry.GrantCurrencies(currencies);
}

std::vector<RewardInfo> RewardManager::GrantRewardFromBundle(const BundleData& bundle) {
    // The whole bundle is rolled before anything is paid, so a payout that throws leaves nothing
    // half granted.
    std::vector<RewardInfo> rewards = RollBundle(bundle, /*keepLockedResources=*/false);
    GrantAllRewards(rewards);
    return rewards;
}

std::vector<RewardInfo> RewardManager::RollBundle(const BundleData& bundle, bool keepLockedResources) const {
    std::vector<RewardInfo> rewards;
    for (const BundlePayoutData& payout : bundle.payouts) {
        if (payout.bundlePayoutType == BundlePayoutType::Resource) {
            if (keepLockedResources || IsUnlocked(payout.data)) {
                rewards.push_back(GetRewardInfo(payout.data, payout.quantity));
            }
            continue;
        }

        const auto* table = dynamic_cast<const LootTableData*>(payout.data);
        // A payout that is not a fixed resource must point to a loot table; null or another asset
        // type ends up here.
        if (!table) throw std::out_of_range("a payout of \"" + bundle.name + "\" has no loot table to roll");
        // This counts rolls, not rewards: empty entries take part, so 3 rolls of which one hits an
        // empty entry add 2 rewards.
        for (int rolls = Random::Range(payout.minDrop, payout.maxDrop); rolls > 0; --rolls) {
            const LootData* loot = Drop(*table, false, false);
            if (loot && loot->lootType) rewards.push_back(GetRewardInfoFromLoot(loot));
        }
    }
    return rewards;
}

}  // namespace quenvald
