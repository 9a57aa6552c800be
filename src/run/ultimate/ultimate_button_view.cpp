#include "run/ultimate/ultimate_button_view.h"

#include "framework/events/event_dispatcher.h"
#include "platform/time/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "progression/catalog/ultimate_data.h"
#include "progression/wallet/player_registry.h"
#include "run/context/base_game_context.h"
#include "run/hero/hero.h"
#include "run/screens/pause/pause_menu_controller.h"

namespace quenvald {

void UltimateButtonView::Created() {
    gameContext->OnLevelStarted.Subscribe(*this, &UltimateButtonView::OnLevelStarted);
    gameContext->OnLevelComplete.Subscribe(*this, &UltimateButtonView::OnLevelComplete);
    ShowCharging();
    Object().SetActive(false);
}

void UltimateButtonView::OnLevelStarted() {
    if (!hero->ultimateData) return;

    icon->sprite = hero->ultimateData->sprite;
    if (!std::exchange(_hasSubscribed, true)) {
        hero->OnUltimateReady.Subscribe(*this, &UltimateButtonView::OnReady);
        hero->OnUltimateUpdated.Subscribe(*this, &UltimateButtonView::RefreshFill);
    }
    Object().SetActive(true);
}

void UltimateButtonView::OnLevelComplete() {
    _isTutorialDue = false;
    HoldForTutorial(false);
}

void UltimateButtonView::OnReady() {
    canvasGroup->alpha = 1;
    largeButton->SetActive(true);
    onUltimateReady.Raise();
    _isTutorialDue = !gameContext->playerRegistry->PlayerProfile().HasDoneUltimateTutorial();
}

// The hero may die, or the stage end, in the very frame in which the charge is full. Their screens need the clock, so
// the tutorial waits until the fight goes on.
void UltimateButtonView::LateUpdate() {
    // The pause menu keeps the clock for as long as it is shown, and puts back what it found.
    if (gameContext->pauseMenuController->IsShown()) return;
    HoldForTutorial(_isTutorialDue && IsFighting());
}

void UltimateButtonView::OnUltimateActivated() {
    if (!IsFighting() || hero->CurrentUltimateState() != Hero::UltimateState::Ready) return;

    hero->ActivateUltimate();
    onUltimateActivated.Raise();
    ShowCharging();
    if (std::exchange(_isTutorialDue, false)) {
        HoldForTutorial(false);
        gameContext->playerRegistry->SetHasDonePlayerTutorial(true);
    }

    UltimateActivatedEvent event;
    event.ultimateName = hero->ultimateData->id;
    event.contextSpecificParams = gameContext->SpecificEventParams();
    gameContext->eventDispatcher->Dispatch(event);
}

void UltimateButtonView::RefreshFill() {
    fillImage->fillAmount = Clamp01(hero->UltimateChargeRatio());
}

void UltimateButtonView::ShowCharging() {
    canvasGroup->alpha = disabledOpacity;
    largeButton->SetActive(false);
    RefreshFill();
}

bool UltimateButtonView::IsFighting() const {
    return hero->playEnabled && !hero->IsDown();
}

void UltimateButtonView::HoldForTutorial(bool hold) {
    if (std::exchange(_isHolding, hold) == hold) return;
    Time::SetScale(hold ? 0 : 1);
    (hold ? onTutorialStart : onTutorialEnd).Raise();
}

}  // namespace quenvald
