#pragma once

#include "synth/samples.h"

namespace quenvald::synth {

// These two answer the reflections alone, with their tail.
Samples Echo(const Samples& sound, double delaySeconds);
Samples Reverb(const Samples& sound);

// Takes out any offset, and what is too low to hear.
void RemoveRumble(Samples& sound);

// Lays all that rings on beyond the loop's end over its start, which leaves no seam.
void WrapAround(Samples& sound, std::size_t loopLength);

// Scales a sound so that its loudest stretch of `window` samples has this RMS. Throws if a peak would then clip.
void SetLoudness(Samples& sound, double decibels, std::size_t window);

// Fades out and drops the end that is too faint to hear.
void TrimTail(Samples& sound);

}  // namespace quenvald::synth
