/*
 * Writes an endless floor's loot straight into the profile's own list, so that the entries outlast
 * the run until they are granted or forgotten.
 */
#include "run/loot/owed_endless_loot.h"

#include <utility>

#include "progression/profile/player_profile.h"
#include "progression/rewards/reward_manager.h"

namespace quenvald {

OwedEndlessLoot::OwedEndlessLoot(PlayerProfile& profile) : _owed(profile.Content().endlessRewards) {}

void OwedEndlessLoot::Owe(const std::vector<RewardInfo>& loot) {
    _owed.clear();
    for (const RewardInfo& reward : loot) {
        _owed.push_back({reward.rewardId, reward.quantity});
    }
    OnChanged.Raise();
}

void OwedEndlessLoot::Forget() {
    if (_owed.empty()) return;
    _owed.clear();
    OnChanged.Raise();
}

void OwedEndlessLoot::Pay(RewardManager& rewards) {
    if (_owed.empty()) return;
    // The list is emptied before the first grant, so nothing that runs during a grant can find the
    // same loot still owed.
    for (const RewardProfile& reward : std::exchange(_owed, {})) {
        rewards.GrantReward({reward.rewardId, reward.quantity});
    }
    OnChanged.Raise();
}

}  // namespace quenvald
