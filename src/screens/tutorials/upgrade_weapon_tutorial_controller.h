/*
 * Declares a guided tutorial whose targets, pointer offsets and lines are public fields to be
 * filled in from outside, while the gear registry and the equipment screen come through Construct.
 * Its handlers are tied to events in OnShow and released in StopFollowing.
 */
#pragma once

#include "screens/tutorials/guided_tutorial_controller.h"

namespace quenvald {

class EquipmentController;
class EquipmentStatsController;
class GearCelebrationController;
class GearData;
class GearRegistry;

// Leads to the first weapon, has it merged, and ends when its details are closed.
class UpgradeWeaponTutorialController final : public GuidedTutorialController {
public:
    // OnShow dereferences both controllers, so they must be set before the tutorial is shown.
    EquipmentStatsController* equipmentStatsController = nullptr;
    GearCelebrationController* gearCelebrationController = nullptr;

    Vec2 equipmentTabPointerOffset{0};
    DialogBoxData dialogBoxData1;

    // Picks the slot to point at. It is dereferenced whenever the equipment screen gains focus.
    const GearData* bowGearData = nullptr;
    Vec2 weaponSlotPointerOffset{0};

    RectTransform* upgradeButton = nullptr;
    Vec2 upgradeButtonPointerOffset{0};
    DialogBoxData dialogBoxData3;

    RectTransform* closeButton = nullptr;
    Vec2 closeButtonPointerOffset{0};
    DialogBoxData dialogBoxData4;

    void Construct(GearRegistry& gearRegistry, EquipmentController& equipmentController,
                   DialogBoxController& dialogBoxController, PagedMenu& pagedMenu);

private:
    using Self = UpgradeWeaponTutorialController;

    void OnShow(const std::any& param) override;
    void StopFollowing() override;

    void OnEquipmentViewFocused();
    void OnOpenGearDetails();
    void OnGearChanged();
    void OnGearCelebrationHide();
    void OnEquipmentStatsHide() { Hide(); }

    // Both are null until Construct, which must therefore come before OnShow.
    GearRegistry* _gearRegistry = nullptr;
    EquipmentController* _equipmentController = nullptr;
};

}  // namespace quenvald
