#pragma once

#include "screens/milestones/milestone_reward_controller.h"

namespace quenvald {

class DatabaseConfig;

// Named "Milestones". Each row is named after its stage.
MilestoneRewardController& AddMilestonePopUp(SceneObject& canvas, const DatabaseConfig& catalog);

}  // namespace quenvald
