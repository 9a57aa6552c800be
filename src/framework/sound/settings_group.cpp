/*
 * Connects three toggles to the settings that they switch. Effects and music go through the
 * SoundManager, whose signals report back to the toggles, while vibration is stored and applied
 * here. Initialize has to run first, since the other setters use the manager that it keeps.
 */
#include "framework/sound/settings_group.h"

#include "framework/sound/sound_manager.h"
#include "platform/app/application.h"
#include "platform/input/haptics.h"
#include "platform/storage/preferences.h"

namespace quenvald {

void SettingsGroup::Initialize(SoundManager& soundManager) {
    _soundManager = &soundManager;
    // Setting the toggle without notifying keeps a change that comes from the manager from being
    // sent back to it.
    soundManager.OnFxStateChanged.Subscribe(*fxToggle, &Toggle::SetOnWithoutNotify);
    soundManager.OnMusicStateChanged.Subscribe(*musicToggle, &Toggle::SetOnWithoutNotify);

    fxToggle->onValueChanged.Subscribe(*this, &SettingsGroup::SetFxEnabled);
    musicToggle->onValueChanged.Subscribe(*this, &SettingsGroup::SetMusicEnabled);
    vibrationToggle->onValueChanged.Subscribe(*this, &SettingsGroup::SetVibrationEnabled);

    fxToggle->SetOnWithoutNotify(soundManager.IsFxEnabled());
    musicToggle->SetOnWithoutNotify(soundManager.IsMusicEnabled());
    // With nothing stored, vibration counts as on. The setter also writes that value back.
    SetVibrationEnabled(Prefs().GetInt(KeyVibrationEnabled, 1) == 1);
}

void SettingsGroup::SetFxEnabled(bool value) {
    _soundManager->SetFxEnabled(value);
}

void SettingsGroup::SetMusicEnabled(bool value) {
    _soundManager->SetMusicEnabled(value);
}

void SettingsGroup::SetVibrationEnabled(bool value) {
    Prefs().SetInt(KeyVibrationEnabled, value ? 1 : 0);
    App().haptics->SetEnabled(value);
    vibrationToggle->SetOnWithoutNotify(value);
}

}  // namespace quenvald
