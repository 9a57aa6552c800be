#pragma once

#include "screens/character/character_controller.h"
#include "screens/character/hero_selection_controller.h"

namespace quenvald {

class DatabaseConfig;

// Each of these has a figure of the hero, whose HeroVisualController is still to be constructed.
CharacterController& AddCharacterScreen(SceneObject& tabArea, SceneObject& popUps, const DatabaseConfig& catalog);
HeroSelectionController& AddHeroSelectionScreen(SceneObject& tabArea, const DatabaseConfig& catalog);

}  // namespace quenvald
