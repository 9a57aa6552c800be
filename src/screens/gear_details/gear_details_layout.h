#pragma once

namespace quenvald {

class EquipmentStatsController;
class LocalizationManager;
class SceneObject;

// Its buttons are named "Equip", "Remove", "Merge" and "Close".
EquipmentStatsController& AddGearDetailsPopUp(SceneObject& canvas, const LocalizationManager& localizer);

}  // namespace quenvald
