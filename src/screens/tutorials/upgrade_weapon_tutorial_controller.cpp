/*
 * Leads the player through a weapon upgrade as a chain of steps driven by events. OnShow
 * subscribes to the equipment screen, the gear registry and two more controllers, then points at
 * the gear page. From there the handlers either call Enter with what comes next or Hide to end it.
 * No step number is kept, so the events alone decide which step is up.
 */
#include "screens/tutorials/upgrade_weapon_tutorial_controller.h"

#include "platform/core/log.h"
#include "progression/gear/gear_registry.h"
#include "screens/equipment/equipment_controller.h"
#include "screens/gear_celebration/gear_celebration_controller.h"
#include "screens/gear_details/equipment_stats_controller.h"

namespace quenvald {

void UpgradeWeaponTutorialController::Construct(GearRegistry& gearRegistry, EquipmentController& equipmentController,
                                                DialogBoxController& dialogBoxController, PagedMenu& pagedMenu) {
    _gearRegistry = &gearRegistry;
    _equipmentController = &equipmentController;
    Connect(dialogBoxController, pagedMenu);
}

void UpgradeWeaponTutorialController::OnShow(const std::any& /*param*/) {
    _equipmentController->OnFocused.Subscribe(*this, &Self::OnEquipmentViewFocused);
    _equipmentController->OnOpenGearDetails.Subscribe(*this, &Self::OnOpenGearDetails);
    _gearRegistry->OnChanged.Subscribe(*this, &Self::OnGearChanged);
    gearCelebrationController->OnHidden.Subscribe(*this, &Self::OnGearCelebrationHide);
    equipmentStatsController->OnHidden.Subscribe(*this, &Self::OnEquipmentStatsHide);
    LeadTo(Page::Gear, *_equipmentController, equipmentTabPointerOffset, &dialogBoxData1);
}

void UpgradeWeaponTutorialController::OnEquipmentViewFocused() {
    // The slot is looked up again at each focus, so no pointer from an earlier visit is used.
    RectTransform* bow = _equipmentController->GetSpecificRectTransform(*bowGearData);
    if (!bow) {
        Log::Info("No shortbow in inventory....cancel tutorial!");
        return Hide();
    }
    // This step sets a target and an offset, but no line.
    Enter({.target = bow, .offset = weaponSlotPointerOffset});
}

void UpgradeWeaponTutorialController::OnOpenGearDetails() {
    Enter({.target = upgradeButton, .offset = upgradeButtonPointerOffset, .line = &dialogBoxData3});
}

// The celebration must already be up when the registry reports the change, or the step is not
// entered.
void UpgradeWeaponTutorialController::OnGearChanged() {
    // The gear also changes when a mark is cleared or a season pays out.
    if (gearCelebrationController->IsShown()) Enter({.cover = Cover::Nothing});
}

void UpgradeWeaponTutorialController::OnGearCelebrationHide() {
    Enter(
        {.cover = Cover::Nothing, .target = closeButton, .offset = closeButtonPointerOffset, .line = &dialogBoxData4});
}

// Undoes the five subscriptions of OnShow one for one. One added there needs its match here, or
// its handler would still be called after the tutorial has stopped.
void UpgradeWeaponTutorialController::StopFollowing() {
    _equipmentController->OnFocused.Unsubscribe(*this, &Self::OnEquipmentViewFocused);
    _equipmentController->OnOpenGearDetails.Unsubscribe(*this, &Self::OnOpenGearDetails);
    _gearRegistry->OnChanged.Unsubscribe(*this, &Self::OnGearChanged);
    gearCelebrationController->OnHidden.Unsubscribe(*this, &Self::OnGearCelebrationHide);
    equipmentStatsController->OnHidden.Unsubscribe(*this, &Self::OnEquipmentStatsHide);
}

}  // namespace quenvald
