#include "run/screens/pause/pause_menu_controller.h"

#include "framework/sound/settings_group.h"
#include "platform/time/time.h"
#include "run/context/base_game_context.h"
#include "run/hero/hero.h"

namespace quenvald {

void PauseMenuController::Construct(SoundManager& soundManager) {
    settingsGroup->Initialize(soundManager);
}

void PauseMenuController::OnInitialized() {
    playButton->onClick.Subscribe(*this, &PauseMenuController::Hide);
    homeButton->onClick.Subscribe(*this, &PauseMenuController::OnHomeClicked);
}

void PauseMenuController::OnShow(const std::any& /*param*/) {
    _isHolding = true;
    _foundTimeScale = Time::Scale();
    _foundPlayEnabled = std::exchange(gameContext->hero->playEnabled, false);
    Time::SetScale(0);
}

void PauseMenuController::OnHide() {
    if (!std::exchange(_isHolding, false)) return;

    Time::SetScale(_foundTimeScale);
    // The clock stops only after the frame of the tap, in which the hero may still have fallen or won.
    gameContext->hero->playEnabled = _foundPlayEnabled && gameContext->IsInPlay();
}

void PauseMenuController::OnHomeClicked() {
    Time::SetScale(1);
    OnHome.Raise();
}

}  // namespace quenvald
