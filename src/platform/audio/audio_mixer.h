#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/sound_bank.h"

namespace quenvald {

class FrameClock;

struct SoundRequest {
    AudioClip clip;
    float volume = 1;
    AudioGroup group = AudioGroup::Fx;
    bool loop = false;
};

// One playing of a sound. It runs its time also when the mixer had no use for it.
struct Playback {
    std::uint64_t id = 0;
    // On the frame clock's real time.
    double endsAt = 0;
};

// Shares the device's channels among all that wants to be heard, and applies the volumes of the two groups. A burst
// of one effect is thinned out, so fifty hits in a frame are one hit to the ear and leave room for everything else.
class AudioMixer final {
public:
    static constexpr std::string_view FxVolume = "FxVolume";
    static constexpr std::string_view MusicVolume = "MusicVolume";
    static constexpr float SilentDecibels = -80;

    static constexpr int MostVoicesOfOneClip = 4;
    static constexpr double ShortestRepeat = 0.045;

    AudioMixer(AudioDevice& device, const FrameClock& clock, std::string soundFolder);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // A group's volume in decibels, 0 at first. A change reaches what is playing. An unknown name is a logged error.
    void SetParameter(std::string_view name, float decibels);
    float Parameter(std::string_view name) const;

    bool Has(AudioClip clip) { return !_bank.Variants(clip).empty(); }

    Playback Play(const SoundRequest& request);
    // The same, for a sound that nobody waits for: one that would be turned away costs next to nothing.
    void PlayAndForget(const SoundRequest& request);
    void Stop(const Playback& playback);
    bool IsOver(const Playback& playback) const;

    void SetMusicPaused(bool paused) { _device.SetMusicPaused(paused); }

private:
    struct Voice {
        SoundRequest request;
        Playback playback;
        double startedAt = 0;
    };

    const SoundFile* PickVariant(AudioClip clip);
    std::optional<int> ChannelFor(const SoundRequest& request) const;
    bool RepeatsTooSoon(const SoundRequest& request) const;
    float GainOf(const SoundRequest& request) const;
    void StopChannel(int channel);

    AudioDevice& _device;
    const FrameClock& _clock;
    SoundBank _bank;
    std::array<Voice, AudioDevice::EffectChannels + 1> _voices;
    // By the clip's symbol: the channel where it began last. A burst asks this before it searches all channels.
    std::vector<int> _lastChannelOf;
    float _fxDecibels = 0;
    float _musicDecibels = 0;
    std::uint64_t _lastId = 0;
};

AudioMixer& TheAudioMixer();

}  // namespace quenvald
