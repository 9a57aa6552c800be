#pragma once

#include "screens/adventure/adventure_controller.h"

namespace quenvald {

class DatabaseConfig;

// The hero on the map is a figure, whose HeroVisualController is still to be constructed.
AdventureController& AddAdventureScreen(SceneObject& tabArea, const DatabaseConfig& catalog);

}  // namespace quenvald
