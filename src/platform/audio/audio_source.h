#pragma once

#include <vector>

#include "platform/audio/audio_mixer.h"
#include "platform/scene/component.h"

namespace quenvald {

// A sound that belongs to an object and falls silent when the object is switched off: a scene's music, a heartbeat.
// For one that should ring out regardless, see PlaySound. The fields take effect at the next playing.
class AudioSource final : public Component {
public:
    AudioClip clip;
    float volume = 1;
    AudioGroup group = AudioGroup::Fx;
    bool loop = false;
    bool playOnActivation = false;

    // Plays `clip` from its start. Like PlayOneShot, it does nothing while the source is inactive or disabled.
    void Play();
    // Plays another clip once, on top of what is playing.
    void PlayOneShot(AudioClip shot, float volumeScale = 1);
    // Ends the one-shots too.
    void Stop();

    // Goes by the clips' lengths and the frame clock's real time, not by the device.
    bool IsPlaying() const;

    void Enabled() override;
    void Disabled() override { Stop(); }

private:
    Playback _playback;
    std::vector<Playback> _oneShots;
};

}  // namespace quenvald
