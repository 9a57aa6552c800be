/*
 * Runs the tutorial as a chain of signals, each handler setting up the next step: the hero page
 * gains focus, a level is bought, a pause follows, the tower page gains focus, and a click on Play
 * hides the tutorial. Construct must come before OnShow, which subscribes to the controllers it is
 * given.
 */
#include "screens/tutorials/character_level_up_tutorial_controller.h"

#include "framework/utilities/routine_utils.h"
#include "progression/views/currency_button.h"
#include "screens/character/character_controller.h"
#include "screens/home/home_controller.h"

namespace quenvald {

void CharacterLevelUpTutorialController::Construct(CharacterController& characterController,
                                                   HomeController& homeController,
                                                   DialogBoxController& dialogBoxController, PagedMenu& pagedMenu) {
    _characterController = &characterController;
    _homeController = &homeController;
    Connect(dialogBoxController, pagedMenu);
}

void CharacterLevelUpTutorialController::OnShow(const std::any& /*param*/) {
    // Subscribed before LeadTo, so that the focus it leads to is not missed. Play is followed from
    // the start too, so a click on it ends the tutorial at any step.
    _characterController->OnFocused.Subscribe(*this, &Self::OnCharacterViewFocused);
    _characterController->OnHeroLevelUp.Subscribe(*this, &Self::OnHeroLevelUp);
    playButton->OnButtonClicked.Subscribe(*this, &Self::OnPlayButtonClicked);
    LeadTo(Page::Hero, *_characterController, pointerOffset, &dialogBoxData1);
}

void CharacterLevelUpTutorialController::OnCharacterViewFocused() {
    Enter({.target = levelUpButton, .offset = levelButtonPointerOffset, .line = &dialogBoxData2});
}

void CharacterLevelUpTutorialController::OnHeroLevelUp() {
    // Without this, coming back to the hero page during the pause would point at the level-up
    // button again.
    _characterController->OnFocused.Unsubscribe(*this, &Self::OnCharacterViewFocused);
    Enter({.cover = Cover::Invisible, .disabled = levelUpButton});
    RoutineUtils::WaitForTime(
        delayBeforeTowerStep, [this] { ShowTowerPointerStep(); }, *this);
}

void CharacterLevelUpTutorialController::ShowTowerPointerStep() {
    // Followed only from this step on, so an earlier visit to the tower page does not skip ahead.
    _homeController->OnFocused.Subscribe(*this, &Self::OnHomeViewFocused);
    LeadTo(Page::Tower, *_homeController, towerButtonPointerOffset, nullptr);
}

void CharacterLevelUpTutorialController::OnHomeViewFocused() {
    Enter({.cover = Cover::Invisible,
           .target = &playButton->Transform(),
           .offset = playButtonPointerOffset,
           .line = &dialogBoxData3});
}

// Goes through all four signals whatever step was reached. By then the hero page's focus may
// already be dropped, and the tower page's may not have been followed yet.
void CharacterLevelUpTutorialController::StopFollowing() {
    _characterController->OnFocused.Unsubscribe(*this, &Self::OnCharacterViewFocused);
    _characterController->OnHeroLevelUp.Unsubscribe(*this, &Self::OnHeroLevelUp);
    _homeController->OnFocused.Unsubscribe(*this, &Self::OnHomeViewFocused);
    playButton->OnButtonClicked.Unsubscribe(*this, &Self::OnPlayButtonClicked);
}

}  // namespace quenvald
