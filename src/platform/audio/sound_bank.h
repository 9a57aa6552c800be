#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace quenvald {

// One variant of a sound.
struct SoundFile {
    AudioClip clip;
    std::string path;
    double seconds = 0;
};

// Knows which files the synthesiser made for each sound and how long they are. It looks a sound up on first use and
// leaves the samples to the device.
class SoundBank final {
public:
    explicit SoundBank(std::string folder);

    // Empty for an unknown sound.
    const std::vector<SoundFile>& Variants(AudioClip clip);

private:
    std::string _folder;
    std::unordered_map<std::uint32_t, std::vector<SoundFile>> _variants;
};

}  // namespace quenvald
