/*
 * Records what it is told to play instead of sounding it: the latest sound of each channel, a
 * bounded list, and a tally by path.
 */
#include "platform/audio/simulated_audio_device.h"

#include <algorithm>

#include "platform/audio/sound_bank.h"

namespace quenvald {

int SimulatedAudioDevice::TimesPlayed(AudioClip clip) const {
    return static_cast<int>(std::ranges::count(played, clip, &Sound::clip));
}

void SimulatedAudioDevice::Play(int channel, const SoundFile& file, float gain, bool loop) {
    channels[channel] = {file.clip, channel, gain, loop};
    // Drops the older half, so TimesPlayed counts recent sounds only.
    if (played.size() == RecordLength) played.erase(played.begin(), played.begin() + RecordLength / 2);
    played.push_back(channels[channel]);
    ++tally[file.clip.Path()];
}

}  // namespace quenvald
