/*
 * Plays a haptic pattern as a row of pulses. Play queues them and sends the first at once; each
 * later Advance sends at most one more when its time has come, so it has to be called regularly
 * with the unscaled seconds that have passed.
 */
#include "platform/input/haptics.h"

namespace quenvald {
namespace {

constexpr float SecondsBetweenPulses = 0.06f;

std::vector<Vibration> PulsesOf(HapticPattern pattern) {
    using enum HapticPattern;
    switch (pattern) {
        case Selection:
            return {{0.3f, 0.02f}};
        case Success:
            return {{0.4f, 0.04f}, {0.9f, 0.08f}};
        case Warning:
            return {{0.9f, 0.08f}, {0.5f, 0.05f}};
        case Failure:
            return {{0.7f, 0.05f}, {0.7f, 0.05f}, {1, 0.12f}};
        case LightImpact:
            return {{0.35f, 0.04f}};
        case MediumImpact:
            return {{0.65f, 0.07f}};
        case HeavyImpact:
            return {{1, 0.14f}};
        case RigidImpact:
            return {{1, 0.03f}};
        case SoftImpact:
            return {{0.25f, 0.14f}};
        case None:
            break;
    }
    return {};
}

}  // namespace

void Haptics::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) _pulsesLeft.clear();
}

void Haptics::Play(HapticPattern pattern) {
    if (!_enabled || !IsSupported() || pattern == HapticPattern::None) return;
    // Replaces what is left of a pattern still playing.
    _pulsesLeft = PulsesOf(pattern);
    _secondsUntilPulse = 0;
    Advance(0);
}

void Haptics::Advance(float unscaledSeconds) {
    if (_pulsesLeft.empty()) return;
    _secondsUntilPulse -= unscaledSeconds;
    if (_secondsUntilPulse > 0) return;

    const Vibration pulse = _pulsesLeft.front();
    _pulsesLeft.erase(_pulsesLeft.begin());
    _vibrator.Vibrate(pulse);
    // Counts from the start of the pulse: Success sends its first for 0.04 s, so the second is due
    // 0.04 + 0.06 = 0.1 s later.
    _secondsUntilPulse = pulse.seconds + SecondsBetweenPulses;
}

}  // namespace quenvald
