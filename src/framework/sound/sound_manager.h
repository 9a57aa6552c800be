#pragma once

#include "platform/core/signal.h"
#include "platform/scene/component.h"

namespace quenvald {

// Keeps the player's switches for effects and music in the preferences, and applies them to the mixer. Both read as
// off until its first frame.
class SoundManager final : public Component {
public:
    static constexpr char KeyFxEnabled[] = "FxEnabled";
    static constexpr char KeyMusicEnabled[] = "MusicEnabled";
    static constexpr float MutedVolume = -80;

    Signal<bool> OnFxStateChanged;
    Signal<bool> OnMusicStateChanged;

    // In decibels, while switched on.
    float fxVolume = 0;
    float musicVolume = -10;

    bool IsFxEnabled() const { return _isFxEnabled; }
    bool IsMusicEnabled() const { return _isMusicEnabled; }
    void SetFxEnabled(bool value);
    void SetMusicEnabled(bool value);

    void Started() override { InitializeAudioSettings(); }

private:
    void InitializeAudioSettings();

    bool _isFxEnabled = false;
    bool _isMusicEnabled = false;
};

}  // namespace quenvald
