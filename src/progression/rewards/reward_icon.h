#pragma once

#include "platform/graphics/sprite.h"

namespace quenvald {

class DataAsset;

// The picture of a gear item or a currency, and none for anything else.
Sprite GetRewardIcon(const DataAsset* item);

}  // namespace quenvald
