#pragma once

namespace quenvald {

struct SoundFile;

// The loudspeakers: a row of channels that each play one file. The mixer decides what goes where and never asks
// anything back, so the game behaves the same whether or not it is heard. Gains are linear, from 0 to 1.
class AudioDevice {
public:
    static constexpr int EffectChannels = 32;
    static constexpr int MusicChannel = EffectChannels;

    virtual ~AudioDevice() = default;

    // In place of whatever the channel was playing.
    virtual void Play(int channel, const SoundFile& file, float gain, bool loop) = 0;
    virtual void SetGain(int channel, float gain) = 0;
    virtual void Stop(int channel) = 0;
    virtual void SetMusicPaused(bool paused) = 0;
};

}  // namespace quenvald
