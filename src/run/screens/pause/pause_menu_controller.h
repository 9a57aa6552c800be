#pragma once

#include "framework/views/ui_view_controller.h"

namespace quenvald {

class BaseGameContext;
class Button;
class SettingsGroup;
class SoundManager;

// Stops the frame clock and the hero while it is shown, and offers to go on, to change the settings or to leave the
// run. However it is closed, it puts back what it found.
class PauseMenuController final : public UIViewController {
public:
    Signal<> OnHome;

    Button* playButton = nullptr;
    Button* homeButton = nullptr;
    SettingsGroup* settingsGroup = nullptr;
    BaseGameContext* gameContext = nullptr;

    void Construct(SoundManager& soundManager);

private:
    void OnInitialized() override;
    void OnShow(const std::any& param) override;
    void OnHide() override;
    void OnHomeClicked();

    bool _isHolding = false;
    float _foundTimeScale = 1;
    bool _foundPlayEnabled = false;
};

}  // namespace quenvald
