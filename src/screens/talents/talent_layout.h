#pragma once

#include "screens/talents/talent_controller.h"

namespace quenvald {

class DatabaseConfig;

// Each cell is named by its talent's id.
TalentController& AddTalentScreen(SceneObject& tabArea, const DatabaseConfig& catalog);

}  // namespace quenvald
