#pragma once

#include <memory>

#include "platform/audio/audio_device.h"

namespace quenvald {

// The machine's sound output. It starts and ends SDL's audio by itself, and where there is nothing to play on it
// answers a device that stays silent.
std::unique_ptr<AudioDevice> OpenSdlAudioDevice();

}  // namespace quenvald
