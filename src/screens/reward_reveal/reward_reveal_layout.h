#pragma once

#include "screens/reward_reveal/chest_opening_controller.h"

namespace quenvald {

class DatabaseConfig;

// Covers the screen, the currency bar included. Its buttons are named "OpenChest" and "Collect".
ChestOpeningController& AddRewardReveal(SceneObject& canvas, const DatabaseConfig& catalog);

}  // namespace quenvald
