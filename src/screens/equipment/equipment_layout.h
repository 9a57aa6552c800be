#pragma once

namespace quenvald {

class DatabaseConfig;
class EquipmentController;
class LocalizationManager;
class SceneObject;

// Slots and filters are named after their gear type, as "Slot_wpn" and "Filter_wpn", and tiles after their item.
EquipmentController& AddEquipmentScreen(SceneObject& tabArea, const DatabaseConfig& catalog,
                                        const LocalizationManager& localizer);

}  // namespace quenvald
