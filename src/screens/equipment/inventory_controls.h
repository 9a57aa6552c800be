#pragma once

#include "platform/core/signal.h"
#include "platform/ui/rect_transform.h"
#include "progression/profile/profiles.h"

namespace quenvald {

class Button;
class GearContainer;
class GearProgressBar;
class GearTypeData;
class Toggle;

// One stack in the inventory's grid.
class InventoryItemController final : public UiComponent {
public:
    Signal<InventoryItemController&> OnClicked;

    GearContainer* slot = nullptr;
    Button* button = nullptr;
    SceneObject* isNewText = nullptr;
    SceneObject* upgradeNotification = nullptr;
    GearProgressBar* gearProgressBar = nullptr;

    IGearProfile* GearProfile() const { return _gearProfile; }

    void Initialize(IGearProfile& profile, int nextUpgradeQuantity, bool canUpgrade);
    void SetIsNew(bool isNew) { isNewText->SetActive(isNew); }
    void SetCanUpgrade(bool canUpgrade) { upgradeNotification->SetActive(canUpgrade); }

    void Created() override;

private:
    IGearProfile* _gearProfile = nullptr;
};

// A toggle that narrows the inventory to one gear type.
class GearFilterController final : public Component {
public:
    // When it turns on.
    Signal<const GearTypeData*> OnClicked;

    Toggle* toggle = nullptr;
    // Null selects every type.
    const GearTypeData* gearTypeData = nullptr;

    void Created() override;
};

}  // namespace quenvald
