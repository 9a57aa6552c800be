#pragma once

#include <vector>

#include "progression/rewards/reward_info.h"

namespace quenvald {

class BundleData;
class DataAsset;
class Database;
class GearRegistry;
class LootTableData;
class PlayerRegistry;
class UnlockManager;
struct LootData;

// Rolls loot tables and hands rewards to the wallet and the gear registry. Anything that is neither a currency nor a
// gear item of the catalog grants nothing.
class RewardManager final {
public:
    RewardManager(PlayerRegistry& playerRegistry, GearRegistry& gearRegistry, const UnlockManager& unlockManager,
                  const Database& database)
        : _playerRegistry(playerRegistry),
          _gearRegistry(gearRegistry),
          _unlockManager(unlockManager),
          _database(database) {}

    // One weighted roll, which grants nothing. A guaranteed one leaves out the empty entries. Null when no entry is
    // left.
    const LootData* Drop(const LootTableData& table, bool guaranteed, bool allowLocked) const;
    // A gear item also needs its gear type to be unlocked.
    bool IsUnlocked(const DataAsset* item) const;

    RewardInfo GetRewardInfo(const DataAsset* item, int quantity) const;
    RewardInfo GetRewardInfoFromLoot(const LootData* loot) const;

    RewardInfo GrantReward(const DataAsset* item, int quantity);
    void GrantReward(const RewardInfo& reward);
    RewardInfo GrantRewardFromLoot(const LootData* loot);
    // The gear in one batch, then the currencies in another, which does not raise the wallet's OnCurrencyGranted.
    void GrantAllRewards(const std::vector<RewardInfo>& rewards);
    // Grants nothing. Empty rolls and locked loot are left out, and so are locked fixed amounts unless they are kept.
    std::vector<RewardInfo> RollBundle(const BundleData& bundle, bool keepLockedResources) const;
    // Rolls the bundle, leaving out what is locked, grants it and answers what it was.
    std::vector<RewardInfo> GrantRewardFromBundle(const BundleData& bundle);

private:
    PlayerRegistry& _playerRegistry;
    GearRegistry& _gearRegistry;
    const UnlockManager& _unlockManager;
    const Database& _database;
};

}  // namespace quenvald
