/*
 * Shows a stack's copies and marks on its tile, and forwards presses on tiles and filters together
 * with what they stand for.
 */
#include "screens/equipment/inventory_controls.h"

#include "platform/ui/toggle.h"
#include "screens/gear_widgets/gear_progress_bar.h"

namespace quenvald {

void InventoryItemController::Created() {
    button->onClick.Subscribe(*this, [this] { OnClicked.Raise(*this); });
}

void InventoryItemController::Initialize(IGearProfile& profile, int nextUpgradeQuantity, bool canUpgrade) {
    _gearProfile = &profile;
    gearProgressBar->SetProgress(profile.count, nextUpgradeQuantity);
    SetIsNew(profile.isNew);
    SetCanUpgrade(canUpgrade);
}

void GearFilterController::Created() {
    // Switching tabs also turns the old one off, and that change must not select its type again.
    toggle->onValueChanged.Subscribe(*this, [this](bool on) {
        if (on) OnClicked.Raise(gearTypeData);
    });
}

}  // namespace quenvald
