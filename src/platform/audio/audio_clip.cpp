/*
 * Forwards to the running application's mixer, so both calls throw when no application is running.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/audio_mixer.h"

namespace quenvald {

void PlaySound(AudioClip clip, float volume) {
    TheAudioMixer().PlayAndForget({.clip = clip, .volume = volume});
}

bool SoundExists(AudioClip clip) {
    return TheAudioMixer().Has(clip);
}

}  // namespace quenvald
