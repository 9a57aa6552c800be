#pragma once

#include <deque>
#include <vector>

#include "framework/save/i_registry.h"
#include "progression/profile/profiles.h"
#include "progression/rewards/reward_info.h"

namespace quenvald {

class PlayerProfile;
class RewardManager;

// The loot of an endless floor, from when it is banked until it is granted. It is kept in the save, so that closing the
// game in the middle of a floor is one more way out of it: the next main menu grants what the floor left owed.
class OwedEndlessLoot final : public IRegistry {
public:
    explicit OwedEndlessLoot(PlayerProfile& profile);

    void Owe(const std::vector<RewardInfo>& loot);
    // It has been granted.
    void Forget();
    // Grants what is owed, once.
    void Pay(RewardManager& rewards);

private:
    std::deque<RewardProfile>& _owed;
};

}  // namespace quenvald
