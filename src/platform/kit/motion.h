#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace quenvald::kit {

// Turns its object clockwise for as long as it is active, in real time.
class Spin final : public Component {
public:
    explicit Spin(float speed) : degreesPerSecond(speed) {}

    float degreesPerSecond;

    void Update() override;
};

// Makes its object spring to its full size each time it appears, in real time. Something that is hidden again within
// the frame makes no sound.
class PopIn final : public Component {
public:
    explicit PopIn(AudioClip clip = {}) : sound(clip) {}

    AudioClip sound;

    void Enabled() override;
    void LateUpdate() override;

private:
    bool _soundDue = false;
};

}  // namespace quenvald::kit
