#pragma once

#include <string>

namespace quenvald {

// An amount of a currency or a gear item. One without an id, which is what an empty roll gives, is nothing.
struct RewardInfo {
    std::string rewardId;
    int quantity = 0;

    bool operator==(const RewardInfo&) const = default;
};

}  // namespace quenvald
