#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"

namespace quenvald {

// Makes no sound, and remembers what it was last asked to play.
class SimulatedAudioDevice final : public AudioDevice {
public:
    static constexpr std::size_t RecordLength = 1000;

    SimulatedAudioDevice() { played.reserve(RecordLength); }

    struct Sound {
        AudioClip clip;
        int channel = 0;
        float gain = 0;
        bool loop = false;
    };

    // Oldest first, each as it began, the last few hundred at least. Repeats that the mixer thinned out are not here.
    // Once full, it forgets its older half, so that a long fight takes no memory for its sounds.
    std::vector<Sound> played;
    // How often each sound began, by its path, however long ago.
    std::map<std::string, int> tally;
    // The last sound of each channel, until it is stopped, at its present gain.
    std::array<Sound, EffectChannels + 1> channels;
    bool musicPaused = false;

    int TimesPlayed(AudioClip clip) const;
    const Sound& Music() const { return channels[MusicChannel]; }

    void Play(int channel, const SoundFile& file, float gain, bool loop) override;
    void SetGain(int channel, float gain) override { channels[channel].gain = gain; }
    void Stop(int channel) override { channels[channel] = {}; }
    void SetMusicPaused(bool paused) override { musicPaused = paused; }
};

}  // namespace quenvald
