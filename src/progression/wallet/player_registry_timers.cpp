/*
 * Keeps the free timers of chests and rewards as a timestamp in each profile, compared with the
 * clock when somebody asks. No timer runs in the background. Asking can create a profile, start
 * its timer or reset its count, and so raise OnChanged, which is why even the questions here are
 * not const.
 */
#include <algorithm>

#include "framework/catalog/database.h"
#include "framework/utilities/time_utils.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/store_data.h"
#include "progression/wallet/player_registry.h"

namespace quenvald {
namespace {

bool HasElapsed(float hours, std::string_view since) {
    return TimeUtils::GetElapsedTime(since).TotalHours() >= hours;
}

}  // namespace

// Stops at the first chest that can be opened, so timers of chests after it may not have been
// started yet. A chest without a currency type counts only through its free timer.
bool PlayerRegistry::CanOpenChests() {
    return std::ranges::any_of(_database.Current().storeConfigData.chests, [this](const ChestData* chest) {
        const CurrencyInfoData& cost = chest->cost;
        return IsFreeChestReadyToCollect(*chest) ||
               (cost.currencyType && CanConsume(cost.currencyType->id, cost.quantity));
    });
}

bool PlayerRegistry::IsFreeChestReadyToCollect(const ChestData& chest) {
    if (!chest.useTimer) return false;
    const std::string& started = GetOrCreateChestProfile(chest).lastTimestamp;
    // A new chest already got its timestamp from GetOrCreateChestProfile; the lines below serve a
    // profile that exists without one.
    if (!started.empty()) return HasElapsed(chest.freeDurationInHour, started);
    StartChestTimer(chest);
    return false;
}

IChestProfile& PlayerRegistry::GetOrCreateChestProfile(const ChestData& chest) {
    if (IChestProfile* found = FindProfile(_playerProfile.Chests(), chest.id)) return *found;
    IChestProfile& added = _playerProfile.AddChest(chest.id);
    // Comes after AddChest, so that StartChestTimer finds this profile instead of adding another.
    if (chest.useTimer) StartChestTimer(chest);
    return added;
}

void PlayerRegistry::StartChestTimer(const ChestData& chest) {
    ChestProfile* found = FindProfile(_playerProfile.Content().chests, chest.id);
    (found ? *found : _playerProfile.AddChest(chest.id)).lastTimestamp = TimeUtils::GetFormattedNow();
    OnChanged.Raise();
}

// The interval runs from the latest use, and the whole count comes back at once. With 3 uses per
// 24 hours, taken at hours 0, 10 and 20, the reward is free again at hour 44.
bool PlayerRegistry::IsFreeReward(std::string_view id, float intervalInHours, int maxCount) {
    FreeRewardProfile& reward = FreeReward(id);
    // Only a real change is announced: the badges that ask this question also listen to OnChanged.
    if (reward.usedCount != 0 && HasElapsed(intervalInHours, reward.lastTimestamp)) {
        // Reset before the signal, so a listener that asks again finds 0 and does not raise it
        // anew.
        reward.usedCount = 0;
        OnChanged.Raise();
    }
    return reward.usedCount < maxCount;
}

IFreeRewardProfile& PlayerRegistry::GetFreeRewardProfile(std::string_view id) {
    return FreeReward(id);
}

void PlayerRegistry::ConsumeFreeReward(std::string_view id) {
    FreeRewardProfile& reward = FreeReward(id);
    // Written before Increment, which raises OnChanged, so listeners see the new time and count
    // together. Whether a use was left is for the caller to check.
    reward.lastTimestamp = TimeUtils::GetFormattedNow();
    Increment(reward.usedCount);
}

bool PlayerRegistry::HasFreeBundleRewards() {
    for (const BuyableBundleRowData& row : _database.Current().storeConfigData.coinPacks) {
        for (const BuyableBundleData* bundle : row.buyableRow) {
            // useTimer is tested first, so bundles without a timer get no reward profile from this
            // question.
            if (bundle->useTimer && IsFreeReward(bundle->id, bundle->freeDurationInHour, bundle->maxFreePerInterval)) {
                return true;
            }
        }
    }
    return false;
}

FreeRewardProfile& PlayerRegistry::FreeReward(std::string_view id) {
    if (FreeRewardProfile* found = FindProfile(_playerProfile.Content().freeRewards, id)) return *found;
    FreeRewardProfile& added = _playerProfile.AddFreeReward(id);
    added.lastTimestamp = TimeUtils::GetFormattedNow();
    // The profile is already in place, so a listener asking for the same id finds it and the
    // signal does not repeat.
    OnChanged.Raise();
    return added;
}

}  // namespace quenvald
