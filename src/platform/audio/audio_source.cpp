/*
 * Turns a component's fields into requests to the mixer and keeps the playbacks it gets back, one
 * for the main sound and a list for the one-shots, to stop them or ask if they are over.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <utility>

namespace quenvald {
namespace {

bool IsOver(const Playback& playback) {
    return TheAudioMixer().IsOver(playback);
}

}  // namespace

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    // Clearing the old voice first also keeps a quick restart from being turned away as a repeat
    // of itself.
    TheAudioMixer().Stop(_playback);
    _playback = TheAudioMixer().Play({clip, volume, group, loop});
}

void AudioSource::PlayOneShot(AudioClip shot, float volumeScale) {
    if (!IsActiveAndEnabled()) return;
    // Finished one-shots are dropped here, so the list does not grow with every shot.
    std::erase_if(_oneShots, IsOver);
    _oneShots.push_back(TheAudioMixer().Play({shot, volume * volumeScale, group}));
}

void AudioSource::Stop() {
    TheAudioMixer().Stop(std::exchange(_playback, {}));
    for (const Playback& shot : _oneShots)
        TheAudioMixer().Stop(shot);
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return !IsOver(_playback) || !std::ranges::all_of(_oneShots, IsOver);
}

void AudioSource::Enabled() {
    if (playOnActivation) Play();
}

}  // namespace quenvald
