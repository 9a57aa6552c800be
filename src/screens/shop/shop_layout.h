#pragma once

#include "screens/shop/shop_controller.h"

namespace quenvald {

class DatabaseConfig;

// Chests and packs are named by their ids. A chest has the buttons "Open" and "Free".
ShopController& AddShopScreen(SceneObject& tabArea, const DatabaseConfig& catalog);

}  // namespace quenvald
