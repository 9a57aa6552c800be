/*
 * Runs the lesson as a chain of events, each handler entering the next step. The gear page's
 * button leads to the equipment view, its focus to the talent tab, and the talents' focus to the
 * upgrade button. A roll leaves just the navigation bar covered until the talent is acquired, and
 * then the hand points at the tower page. Losing the talents' focus after the roll hides the
 * overlay.
 */
#include "screens/tutorials/talent_tutorial_controller.h"

#include "screens/equipment/equipment_controller.h"
#include "screens/navigation/menu_controller.h"
#include "screens/talents/talent_controller.h"

namespace quenvald {

void TalentTutorialController::Construct(EquipmentController& equipmentController, TalentController& talentController,
                                         DialogBoxController& dialogBoxController, PagedMenu& pagedMenu) {
    _equipmentController = &equipmentController;
    _talentController = &talentController;
    Connect(dialogBoxController, pagedMenu);
}

void TalentTutorialController::OnShow(const std::any& /*param*/) {
    _equipmentController->OnFocused.Subscribe(*this, &Self::OnEquipmentViewFocused);
    _talentController->OnFocused.Subscribe(*this, &Self::OnTalentViewShown);
    _talentController->OnTalentRolled.Subscribe(*this, &Self::OnTalentRolled);
    _talentController->OnTalentAcquired.Subscribe(*this, &Self::OnTalentAcquired);
    // Comes after the subscriptions, since with the gear page already in front it focuses the
    // equipment tab at once, and that event starts the next step.
    LeadTo(Page::Gear, *_equipmentController, pointerOffset, &dialogBoxData1);
}

void TalentTutorialController::OnEquipmentViewFocused() {
    Enter({.target = talentTab, .offset = talentButtonPointerOffset});
}

void TalentTutorialController::OnTalentViewShown() {
    Enter({.target = upgradeTalentButton, .offset = upgradeTalentButtonPointerOffset, .line = &dialogBoxData3});
}

void TalentTutorialController::OnTalentRolled() {
    // The talents' own tab is in the open from here on, and a tap on it must not ask for a second roll.
    _talentController->OnFocused.Unsubscribe(*this, &Self::OnTalentViewShown);
    // Followed from the roll on, so that losing focus earlier does not end the lesson.
    _talentController->OnUnfocused.Subscribe(*this, &Self::OnTalentViewUnfocused);
    menuController->ToggleTabInteraction(*_equipmentController, false);
    // With no target there is nothing for Update to give up on while the roll plays out.
    Enter({.cover = Cover::NavigationBar});
}

void TalentTutorialController::OnTalentAcquired() {
    Enter({.cover = Cover::NavigationBar,
           .target = &NavButtonOf(Page::Tower),
           .offset = pointerOffset,
           .line = &dialogBoxData4,
           .disabled = upgradeTalentButton,
           .allowsSwiping = true});
}

// Can run at whichever step the overlay ends, so it also drops subscriptions already removed or
// not yet made.
void TalentTutorialController::StopFollowing() {
    menuController->ToggleTabInteraction(*_equipmentController, true);
    _equipmentController->OnFocused.Unsubscribe(*this, &Self::OnEquipmentViewFocused);
    _talentController->OnFocused.Unsubscribe(*this, &Self::OnTalentViewShown);
    _talentController->OnTalentRolled.Unsubscribe(*this, &Self::OnTalentRolled);
    _talentController->OnTalentAcquired.Unsubscribe(*this, &Self::OnTalentAcquired);
    _talentController->OnUnfocused.Unsubscribe(*this, &Self::OnTalentViewUnfocused);
}

}  // namespace quenvald
