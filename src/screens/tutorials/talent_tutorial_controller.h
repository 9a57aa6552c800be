/*
 * Declares the talent lesson on top of GuidedTutorialController. The layout fills the public
 * fields and Construct hands over the controllers, both before the first Show, because OnShow uses
 * them at once.
 */
#pragma once

#include "screens/tutorials/guided_tutorial_controller.h"

namespace quenvald {

class EquipmentController;
class MenuController;
class TalentController;

// Leads to the talents, has the first one rolled, and ends when the player leaves them again.
class TalentTutorialController final : public GuidedTutorialController {
public:
    // The gear page.
    MenuController* menuController = nullptr;

    // Serves two buttons on the navigation bar, the gear page's at the start and the tower page's
    // at the end.
    Vec2 pointerOffset{0};
    DialogBoxData dialogBoxData1;

    RectTransform* talentTab = nullptr;
    Vec2 talentButtonPointerOffset{0};

    RectTransform* upgradeTalentButton = nullptr;
    Vec2 upgradeTalentButtonPointerOffset{0};
    // Spoken at the upgrade button; the step before it, at the tab, has no line.
    DialogBoxData dialogBoxData3;
    DialogBoxData dialogBoxData4;

    void Construct(EquipmentController& equipmentController, TalentController& talentController,
                   DialogBoxController& dialogBoxController, PagedMenu& pagedMenu);

private:
    using Self = TalentTutorialController;

    void OnShow(const std::any& param) override;
    void StopFollowing() override;

    void OnEquipmentViewFocused();
    void OnTalentViewShown();
    void OnTalentRolled();
    void OnTalentAcquired();
    void OnTalentViewUnfocused() { Hide(); }

    EquipmentController* _equipmentController = nullptr;
    TalentController* _talentController = nullptr;
};

}  // namespace quenvald
