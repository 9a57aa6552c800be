/*
 * Plays the mixer's channels through SDL_mixer, or answers a silent device when no output can be
 * opened. The output is opened first, and SdlAudioDevice then takes it over and closes it at its
 * end. Effects and music are mixed to a single channel of floats, which passes through the limiter
 * on SDL's audio thread.
 */
#include "platform/audio/sdl_audio_device.h"

#include <string>
#include <unordered_map>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/audio/limiter.h"
#include "platform/audio/sound_bank.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/storage/file_descriptor.h"

namespace quenvald {
namespace {

// 16 ms, about a frame.
constexpr int BufferSamples = 512;
constexpr int Forever = -1;

// SDL_mixer counts volume in whole steps up to 128: a gain of 0.5 becomes 64.
int VolumeOf(float gain) {
    return RoundToInt(gain * MIX_MAX_VOLUME);
}

class SilentAudioDevice final : public AudioDevice {
public:
    void Play(int, const SoundFile&, float, bool) override {}
    void SetGain(int, float) override {}
    void Stop(int) override {}
    void SetMusicPaused(bool) override {}
};

// Mixes in floating point, where a sum cannot clip before the limiter has seen it. Effects are loaded on first use
// and kept; music is streamed from its file.
class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice() {
        Mix_AllocateChannels(EffectChannels);
        Mix_SetPostMix(&Limit, &_limiter);
    }

    ~SdlAudioDevice() override {
        // The hook goes first, so the audio thread no longer reaches the limiter. Music and
        // effects are freed by hand because the members would otherwise outlive Mix_CloseAudio.
        Mix_SetPostMix(nullptr, nullptr);
        _music.reset();
        _effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(int channel, const SoundFile& file, float gain, bool loop) override {
        // Stopped before the gain changes, or the old sound would be heard at the new one's
        // volume.
        Stop(channel);
        SetGain(channel, gain);
        if (channel == MusicChannel) {
            PlayMusic(file.path, loop);
        } else if (Mix_Chunk* effect = Effect(file.path)) {
            // For effects SDL_mixer counts the extra repeats, so 0 plays once. For music it counts
            // the playings, hence the 1 in PlayMusic.
            Mix_PlayChannel(channel, effect, loop ? Forever : 0);
        }
    }

    void SetGain(int channel, float gain) override {
        if (channel == MusicChannel) {
            Mix_VolumeMusic(VolumeOf(gain));
        } else {
            Mix_Volume(channel, VolumeOf(gain));
        }
    }

    void Stop(int channel) override {
        if (channel == MusicChannel) {
            // Freeing a piece that is playing also halts it.
            _music.reset();
        } else {
            Mix_HaltChannel(channel);
        }
    }

    void SetMusicPaused(bool paused) override {
        _musicPaused = paused;
        if (paused) {
            Mix_PauseMusic();
        } else {
            Mix_ResumeMusic();
        }
    }

private:
    struct Free {
        void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    // On SDL's audio thread.
    static void Limit(void* limiter, Uint8* stream, int bytes) {
        // The length comes in bytes: 2048 of them are 512 samples.
        static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
    }

    static void ReportUnreadable(const std::string& path) { Log::Error("cannot read {}: {}", path, Mix_GetError()); }

    Mix_Chunk* Effect(const std::string& path) {
        // A file that cannot be read keeps its empty entry, so it is reported once and not tried
        // again.
        const auto [entry, isNew] = _effects.try_emplace(path);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(path.c_str()));
            if (!entry->second) ReportUnreadable(path);
        }
        return entry->second.get();
    }

    void PlayMusic(const std::string& path, bool loop) {
        _music.reset(Mix_LoadMUS(path.c_str()));
        if (!_music) return ReportUnreadable(path);
        Mix_PlayMusic(_music.get(), loop ? Forever : 1);
        // Starting a piece lifts the pause.
        SetMusicPaused(_musicPaused);
    }

    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, Free>> _effects;
    std::unique_ptr<Mix_Music, Free> _music;
    Limiter _limiter;
    bool _musicPaused = false;
};

// Without a sound card the system's drivers print a page of complaints, which would bury the game's own messages.
class MutedStandardError final {
public:
    MutedStandardError() {
        const FileDescriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
        // Standard error stays as it is if either descriptor is missing, since it could not be
        // restored or has nowhere to go.
        if (_original && nowhere) dup2(nowhere.Number(), STDERR_FILENO);
    }

    ~MutedStandardError() {
        if (_original) dup2(_original.Number(), STDERR_FILENO);
    }

private:
    // Copied before the constructor's body redirects the original. The redirection holds for the
    // whole process, so other threads are muted too.
    const FileDescriptor _original{fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)};
};

bool TryOpenAudio() {
    const MutedStandardError muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // The 0 allows no change of format: SDL converts for the hardware if need be, and Limit can
    // rely on floats in one channel.
    if (Mix_OpenAudioDevice(SoundFormat::SampleRate, AUDIO_F32SYS, 1, BufferSamples, nullptr, 0) == 0) return true;
    // Undoes the start above, as no SdlAudioDevice will be made to do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

std::unique_ptr<AudioDevice> OpenSdlAudioDevice() {
    if (TryOpenAudio()) return std::make_unique<SdlAudioDevice>();
    Log::Info("playing without sound: {}", SDL_GetError());
    return std::make_unique<SilentAudioDevice>();
}

}  // namespace quenvald
