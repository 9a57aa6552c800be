#pragma once

#include "platform/ui/toggle.h"

namespace quenvald {

class SoundManager;

// The switches for effects, music and vibration, as the settings and the pause menu both show them.
class SettingsGroup final : public UiComponent {
public:
    static constexpr char KeyVibrationEnabled[] = "VibrationEnabled";

    Toggle* fxToggle = nullptr;
    Toggle* musicToggle = nullptr;
    Toggle* vibrationToggle = nullptr;

    // Also applies the stored vibration switch to the device.
    void Initialize(SoundManager& soundManager);

    void SetFxEnabled(bool value);
    void SetMusicEnabled(bool value);
    void SetVibrationEnabled(bool value);

private:
    SoundManager* _soundManager = nullptr;
};

}  // namespace quenvald
