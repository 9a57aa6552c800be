#pragma once

#include "platform/graphics/sprite.h"

namespace quenvald {

// What the adventure's map shows of one floor.
struct FloorDetails {
    // From 1.
    int level = 0;
    Sprite rewardIcon;
    // 0 when the reward is left to chance.
    int rewardCount = 0;
};

}  // namespace quenvald
