#pragma once

#include <string>

#include "screens/gear_widgets/gear_container.h"
#include "screens/gear_widgets/gear_progress_bar.h"

// The pieces that every screen with gear on it shares. Each is a named child; its Transform() places it.
namespace quenvald {

class RarityStackController;

// Shows nothing until it is given an icon and a frame. It may be resized.
GearContainer& AddGearContainer(SceneObject& parent, std::string name, float size = 140);

// Reads "2/3", and turns from blue to green once there are enough copies.
GearProgressBar& AddGearProgressBar(SceneObject& parent, std::string name, Vec2 size = {128, 34});

// A column that its rungs share equally.
RarityStackController& AddRarityStack(SceneObject& parent, std::string name, Vec2 size = {210, 240});

}  // namespace quenvald
