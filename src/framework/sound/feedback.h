#pragma once

#include "framework/sound/audio_manager.h"
#include "framework/sound/haptics_controller.h"

namespace quenvald {

// The players behind BindFeedback. They are made on first use and outlast the scenes, so a sound rings out even when
// whatever caused it is hidden or destroyed.
AudioManager& TheAudioManager();
HapticsController& TheHapticsController();

// The one way for a layout to give a signal a sound, a vibration or both. The binding ends with the signal.
//
//     BindFeedback(view.onShow, "ui/level_up", HapticPattern::Success);
//     BindFeedback(enemy.onBounce, {"enemy/bounce", 0.6f});
//     BindFeedback(button.onPressed, {}, HapticPattern::Selection);
template <class... Args>
void BindFeedback(Signal<Args...>& signal, AudioData sound, HapticsData vibration = {}) {
    signal.Subscribe(TheAudioManager(), [sound = std::move(sound), vibration] {
        TheAudioManager().Play(sound);
        TheHapticsController().Vibrate(vibration);
    });
}

}  // namespace quenvald
