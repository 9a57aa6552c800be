/*
 * Each setter updates the flag, the preference and the mixer before it raises its signal, so
 * listeners find the new state in place.
 */
#include "framework/sound/sound_manager.h"

#include "platform/audio/audio_mixer.h"
#include "platform/storage/preferences.h"

namespace quenvald {

void SoundManager::SetFxEnabled(bool value) {
    _isFxEnabled = value;
    Prefs().SetInt(KeyFxEnabled, value ? 1 : 0);
    TheAudioMixer().SetParameter(AudioMixer::FxVolume, value ? fxVolume : MutedVolume);
    OnFxStateChanged.Raise(value);
}

void SoundManager::SetMusicEnabled(bool value) {
    _isMusicEnabled = value;
    Prefs().SetInt(KeyMusicEnabled, value ? 1 : 0);
    TheAudioMixer().SetParameter(AudioMixer::MusicVolume, value ? musicVolume : MutedVolume);
    OnMusicStateChanged.Raise(value);
}

// Loading through the setters also sets the mixer and tells the listeners. A missing key counts as
// on.
void SoundManager::InitializeAudioSettings() {
    SetFxEnabled(Prefs().GetInt(KeyFxEnabled, 1) == 1);
    SetMusicEnabled(Prefs().GetInt(KeyMusicEnabled, 1) == 1);
}

}  // namespace quenvald
