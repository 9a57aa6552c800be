#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/random.h"

namespace quenvald {

// Plays one of a few sources, for sounds that should fall silent with their object.
class RandomAudioSource final : public Component {
public:
    std::vector<AudioSource*> audioSources;

    void Play() { Random::Cosmetic().Pick(audioSources)->Play(); }
};

}  // namespace quenvald
