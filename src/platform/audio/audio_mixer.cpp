/*
 * Decides by the clock alone which sound gets which channel of the device. Play picks a variant,
 * gives the playing an id and an end time, and only then looks for a channel, so a sound that gets
 * none still runs its time for whoever waits on it. The voices mirror the device's channels, and
 * one whose end time has passed counts as free without being cleared.
 */
#include "platform/audio/audio_mixer.h"

#include <limits>
#include <utility>

#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

namespace quenvald {
namespace {

// The end time of a loop, which no clock reading reaches. ChannelFor also uses it for "no channel
// yet".
constexpr double Never = std::numeric_limits<double>::infinity();

std::optional<AudioGroup> GroupOfParameter(std::string_view name) {
    if (name == AudioMixer::FxVolume) return AudioGroup::Fx;
    if (name == AudioMixer::MusicVolume) return AudioGroup::Music;
    Log::Error("the audio mixer has no parameter \"{}\"", name);
    return std::nullopt;
}

}  // namespace

AudioMixer::AudioMixer(AudioDevice& device, const FrameClock& clock, std::string soundFolder)
    : _device(device), _clock(clock), _bank(std::move(soundFolder)) {}

AudioMixer::~AudioMixer() {
    for (int channel = 0; channel < std::ssize(_voices); ++channel)
        StopChannel(channel);
    // The device belongs to the host and outlives the mixer, so a pause must not carry over to the
    // next one.
    _device.SetMusicPaused(false);
}

void AudioMixer::SetParameter(std::string_view name, float decibels) {
    const std::optional<AudioGroup> group = GroupOfParameter(name);
    if (!group) return;
    (group == AudioGroup::Fx ? _fxDecibels : _musicDecibels) = decibels;

    for (int channel = 0; channel < std::ssize(_voices); ++channel) {
        const Voice& voice = _voices[channel];
        // Worked out from the sound's own volume in its request, so repeated changes do not add
        // up.
        if (!IsOver(voice.playback)) _device.SetGain(channel, GainOf(voice.request));
    }
}

float AudioMixer::Parameter(std::string_view name) const {
    return GroupOfParameter(name) == AudioGroup::Music ? _musicDecibels : _fxDecibels;
}

Playback AudioMixer::Play(const SoundRequest& request) {
    const SoundFile* file = PickVariant(request.clip);
    if (!file) return {};

    const double now = _clock.unscaledTime;
    // Ids start at 1, which leaves 0 for a playback that never began.
    const Playback playback{++_lastId, request.loop ? Never : now + file->seconds};
    if (const std::optional<int> channel = ChannelFor(request)) {
        _voices[*channel] = {request, playback, now};
        if (request.group == AudioGroup::Fx) {
            const std::uint32_t clip = request.clip.Id().Index();
            // -1 marks a clip that has not yet had a channel. Index 7 makes a table of 3 grow to
            // 8.
            if (clip >= _lastChannelOf.size()) _lastChannelOf.resize(clip + 1, -1);
            _lastChannelOf[clip] = *channel;
        }
        _device.Play(*channel, *file, GainOf(request), request.loop);
    }
    return playback;
}

void AudioMixer::PlayAndForget(const SoundRequest& request) {
    // Turned away before a variant is picked, so it takes no random number and no id.
    if (request.group == AudioGroup::Fx && RepeatsTooSoon(request)) return;
    Play(request);
}

void AudioMixer::Stop(const Playback& playback) {
    for (int channel = 0; channel < std::ssize(_voices); ++channel) {
        // A channel that was taken over carries a new id, so an old playback cannot stop its
        // successor.
        if (_voices[channel].playback.id == playback.id) StopChannel(channel);
    }
}

bool AudioMixer::IsOver(const Playback& playback) const {
    return playback.endsAt <= _clock.unscaledTime;
}

const SoundFile* AudioMixer::PickVariant(AudioClip clip) {
    if (!clip) return nullptr;
    const std::vector<SoundFile>& variants = _bank.Variants(clip);
    if (variants.empty()) {
        Log::Error("there is no sound \"{}\"", clip.Path());
        return nullptr;
    }
    return &Random::Cosmetic().Pick(variants);
}

// Where a voice must give way, it is the one nearest its end, which is the faintest. A loop never gives way.
std::optional<int> AudioMixer::ChannelFor(const SoundRequest& request) const {
    if (request.group == AudioGroup::Music) return AudioDevice::MusicChannel;

    if (RepeatsTooSoon(request)) return std::nullopt;

    const auto endOf = [this](std::optional<int> channel) {
        return channel ? _voices[*channel].playback.endsAt : Never;
    };
    std::optional<int> firstToEnd;
    std::optional<int> firstRepeatToEnd;
    int repeats = 0;
    for (int channel = 0; channel < AudioDevice::EffectChannels; ++channel) {
        // Idle and finished voices have the earliest end times, so they are taken before one that
        // still sounds. The strict comparison never picks a loop; if loops fill all the effect
        // channels, the answer stays empty and the sound is not heard.
        if (endOf(channel) < endOf(firstToEnd)) firstToEnd = channel;

        const Voice& voice = _voices[channel];
        if (request.loop || voice.request.clip != request.clip || IsOver(voice.playback)) continue;
        // At 60 frames a second, a repeat after two frames (33 ms) is dropped and one after three
        // (50 ms) is played.
        if (_clock.unscaledTime - voice.startedAt < ShortestRepeat) return std::nullopt;
        if (endOf(channel) < endOf(firstRepeatToEnd)) firstRepeatToEnd = channel;
        ++repeats;
    }
    // With four voices of the clip sounding, a fifth replaces the one of them that ends first,
    // even if other channels are free.
    return repeats < MostVoicesOfOneClip ? firstToEnd : firstRepeatToEnd;
}

// Only a shortcut for the search above: the latest voice of a clip is the one most likely to be too recent.
bool AudioMixer::RepeatsTooSoon(const SoundRequest& request) const {
    const std::uint32_t clip = request.clip.Id().Index();
    if (request.loop || clip >= _lastChannelOf.size() || _lastChannelOf[clip] < 0) return false;
    const Voice& voice = _voices[_lastChannelOf[clip]];
    // The channel may have passed to another clip since, so its voice has to be compared first.
    return voice.request.clip == request.clip && !IsOver(voice.playback) &&
           _clock.unscaledTime - voice.startedAt < ShortestRepeat;
}

float AudioMixer::GainOf(const SoundRequest& request) const {
    const float decibels = request.group == AudioGroup::Fx ? _fxDecibels : _musicDecibels;
    // Volume 0.5 at -20 dB gives 0.5 * 0.1 = 0.05. Above 0 dB the result can pass 1 and is cut
    // there.
    return decibels <= SilentDecibels ? 0 : Clamp01(request.volume * std::pow(10.0f, decibels / 20));
}

void AudioMixer::StopChannel(int channel) {
    if (!IsOver(_voices[channel].playback)) _device.Stop(channel);
    _voices[channel] = {};
}

AudioMixer& TheAudioMixer() {
    return *App().audio;
}

}  // namespace quenvald
