/*
 * Joins the pause button's click to the pause menu, which each click asks to show.
 */
#include "run/hud/pause_button_controller.h"

#include "platform/ui/button.h"
#include "run/screens/pause/pause_menu_controller.h"

namespace quenvald {

void PauseButtonController::OnInitialized() {
    pauseButton->onClick.Subscribe(*this, [this] { pauseMenuController->Show(); });
}

}  // namespace quenvald
