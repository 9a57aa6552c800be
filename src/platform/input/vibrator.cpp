/*
 * Drives the first SDL haptic device that can rumble, and does nothing where there is none.
 */
#include "platform/input/vibrator.h"

#include <SDL.h>

#include "platform/core/math.h"

namespace quenvald {
namespace {

class SdlVibrator final : public IVibrator {
public:
    SdlVibrator() : _initialized(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        for (int index = 0; _initialized && !_motor && index < SDL_NumHaptics(); ++index) {
            _motor.reset(SDL_HapticOpen(index));
            // A device that opens but cannot rumble is closed again, and the loop tries the next.
            if (_motor && SDL_HapticRumbleInit(_motor.get()) != 0) _motor.reset();
        }
    }

    ~SdlVibrator() override {
        // Members outlive this body, so the motor is closed by hand before SDL's haptics shut
        // down.
        _motor.reset();
        if (_initialized) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    bool IsPresent() const override { return _motor != nullptr; }

    void Vibrate(Vibration vibration) override {
        // SDL counts in milliseconds: 0.25 seconds becomes 250.
        if (_motor) SDL_HapticRumblePlay(_motor.get(), vibration.strength, RoundToInt(vibration.seconds * 1000));
    }

private:
    bool _initialized;
    std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> _motor{nullptr, SDL_HapticClose};
};

}  // namespace

std::unique_ptr<IVibrator> OpenSystemVibrator() {
    return std::make_unique<SdlVibrator>();
}

}  // namespace quenvald
