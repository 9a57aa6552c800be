#pragma once

#include <string>

#include "platform/core/symbol.h"

namespace quenvald {

// Names a sound by its recipe's path below content/sound, without ".json": AudioClip("ui/tap"). Where the recipe has
// variants, each playing takes one of them. An empty one plays nothing.
class AudioClip final {
public:
    AudioClip() = default;
    AudioClip(const char* path) : _path(path) {}
    AudioClip(const std::string& path) : _path(path) {}

    Symbol Id() const { return _path; }
    const std::string& Path() const { return _path.Text(); }

    explicit operator bool() const { return static_cast<bool>(_path); }
    bool operator==(const AudioClip&) const = default;

private:
    Symbol _path;
};

// Effects sound together. Music is one piece at a time: the next one ends the one before.
enum class AudioGroup { Fx, Music };

// Plays an effect to its end, whatever becomes of the caller. An unknown sound is a logged error.
void PlaySound(AudioClip clip, float volume = 1);

// For checking content.
bool SoundExists(AudioClip clip);

}  // namespace quenvald
