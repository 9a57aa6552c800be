#pragma once

#include "framework/views/ui_view_controller.h"

namespace quenvald {

class Button;
class PauseMenuController;

// The button that opens the pause menu.
class PauseButtonController final : public UIViewController {
public:
    Button* pauseButton = nullptr;
    PauseMenuController* pauseMenuController = nullptr;

private:
    void OnInitialized() override;
};

}  // namespace quenvald
