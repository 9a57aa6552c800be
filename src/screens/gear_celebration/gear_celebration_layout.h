#pragma once

namespace quenvald {

class EquipmentStatsController;
class GearCelebrationController;
class SceneObject;

// Add it after the details, which it covers. All of it is one button, named "Continue".
GearCelebrationController& AddGearCelebration(SceneObject& canvas, EquipmentStatsController& details);

}  // namespace quenvald
