#pragma once

#include "framework/views/ui_view_controller.h"

namespace quenvald {

class Button;
class EquipmentStatsController;
class GearCelebrationSequence;
class GearData;
class GearRegistry;
class LocalizationManager;

// The pop-up that celebrates a merge. It comes up by itself when one is paid for in the gear details.
class GearCelebrationController final : public UIViewController {
public:
    EquipmentStatsController* equipmentStatController = nullptr;
    GearCelebrationSequence* gearCelebSequence = nullptr;
    Button* continueButton = nullptr;

    void Construct(const GearRegistry& gearRegistry, const LocalizationManager& localizer);

private:
    void OnShow(const std::any& param) override;
    void OnUpgradeClicked(const GearData& before, const GearData& after);

    const GearRegistry* _gearRegistry = nullptr;
    const LocalizationManager* _localizer = nullptr;
    const GearData* _previousGearData = nullptr;
    const GearData* _newGearData = nullptr;
};

}  // namespace quenvald
