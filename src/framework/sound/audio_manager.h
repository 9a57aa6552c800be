#pragma once

#include <vector>

#include "framework/pools/object_pool.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/signal.h"
#include "platform/scene/component.h"

namespace quenvald {

class AudioSource;

// A sound as a layout names it: one clip, or a few to choose from.
struct AudioData {
    AudioData() = default;
    AudioData(const char* clip, float gain = 1) : AudioData(AudioClip(clip), gain) {}
    AudioData(AudioClip clip, float gain = 1) : clips{clip}, volume(gain) {}

    std::vector<AudioClip> clips;
    float volume = 1;
    AudioGroup mixer = AudioGroup::Fx;
};

// One of AudioManager's players. It reports every frame in which its source is silent.
class AudioComponent final : public Component {
public:
    explicit AudioComponent(AudioSource& source) : audioSource(source) {}

    AudioSource& audioSource;
    Signal<AudioComponent&> OnComplete;

    void Update() override;
};

// Plays sounds to their end on pooled players below its own object. Layouts reach it through BindFeedback.
class AudioManager final : public Component {
public:
    // Data without clips plays nothing.
    void Play(const AudioData& audioData);

private:
    AudioComponent* AddPlayer();
    void OnAudioComplete(AudioComponent& player);

    ObjectPool<AudioComponent*> _sfxPool{[this] { return AddPlayer(); }};
};

}  // namespace quenvald
