#pragma once

#include "framework/sound/settings_group.h"
#include "framework/views/ui_view_controller.h"

namespace quenvald {

// The pop-up with the switches for effects, music and vibration.
class SettingsController final : public UIViewController {
public:
    SettingsGroup* settingsGroup = nullptr;

    void Construct(SoundManager& soundManager) { settingsGroup->Initialize(soundManager); }
};

}  // namespace quenvald
