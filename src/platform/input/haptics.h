#pragma once

#include <vector>

#include "platform/input/vibrator.h"

namespace quenvald {

enum class HapticPattern {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

// Plays patterns of vibration, at `App().haptics`. One plays at a time, on real time, and a new one cuts the last
// short.
class Haptics final {
public:
    explicit Haptics(IVibrator& vibrator) : _vibrator(vibrator) {}

    bool IsSupported() const { return _vibrator.IsPresent(); }

    // The player's switch, which is on at first.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    // Does nothing while switched off, or on a device that cannot vibrate.
    void Play(HapticPattern pattern);

    void Advance(float unscaledSeconds);

private:
    IVibrator& _vibrator;
    std::vector<Vibration> _pulsesLeft;
    float _secondsUntilPulse = 0;
    bool _enabled = true;
};

}  // namespace quenvald
