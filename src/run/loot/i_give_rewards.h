#pragma once

#include "platform/core/signal.h"

namespace quenvald {

// Whatever banks a run's coins.
class IGiveRewards {
public:
    // The amount before, and the amount granted now.
    Signal<int, int> OnReward;

protected:
    ~IGiveRewards() = default;
};

}  // namespace quenvald
