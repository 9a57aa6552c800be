/*
 * Plays sounds on players that go back and forth between a pool and active use. Play takes one,
 * activates it and starts its source; its Update raises OnComplete once the source is silent, and
 * OnAudioComplete returns it to the pool.
 */
#include "framework/sound/audio_manager.h"

#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/scene/scene_object.h"

namespace quenvald {

void AudioComponent::Update() {
    if (!audioSource.IsPlaying()) OnComplete.Raise(*this);
}

void AudioManager::Play(const AudioData& audioData) {
    if (audioData.clips.empty()) return;
    AudioComponent& player = *_sfxPool.GetObject();
    player.Object().SetActive(true);

    AudioSource& source = player.audioSource;
    source.clip = Random::Cosmetic().Pick(audioData.clips);
    source.volume = audioData.volume;
    source.group = audioData.mixer;
    source.Play();
}

AudioComponent* AudioManager::AddPlayer() {
    SceneObject& object = Object().AddChild("Sfx");
    auto& player = object.Add<AudioComponent>(object.Add<AudioSource>());
    player.OnComplete.Subscribe(*this, &AudioManager::OnAudioComplete);
    return &player;
}

void AudioManager::OnAudioComplete(AudioComponent& player) {
    // A player left active would report its silence again and be put into the pool twice.
    player.Object().SetActive(false);
    _sfxPool.PutObject(&player);
}

}  // namespace quenvald
