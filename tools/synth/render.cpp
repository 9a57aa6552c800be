/*
 * Renders the notes of each layer into a track, mixes the tracks and finishes the sum. The layers
 * share one echo and one reverb, each fed with its own mix, and only their reflections are added
 * to the direct sound. The finishing steps depend on their order, and differ between loops and
 * sounds that play once.
 */
#include "synth/render.h"

#include <map>
#include <utility>

#include "synth/effects.h"
#include "synth/voice.h"

namespace quenvald::synth {
namespace {

// The ear judges a short sound by about this much of it.
constexpr double LoudnessSeconds = 0.1;

Samples RenderLayer(const Layer& layer, double transposition, unsigned& seed) {
    // Music plays a few notes many times over.
    std::map<std::pair<double, double>, Samples> rendered;
    Samples track;
    for (const Note& note : layer.notes) {
        // The lookup creates an empty entry for a new pair of pitch and length, so empty means not
        // rendered yet. The instrument and transposition need no place in the key, as they are
        // fixed within a call.
        Samples& sound = rendered[{note.pitch, note.length}];
        if (sound.empty()) sound = RenderNote(layer.instrument, note.pitch * transposition, note.length, ++seed);
        MixInto(track, sound, layer.gain, SampleCount(note.start));
    }
    return track;
}

Samples MixLayers(const Recipe& recipe, int variant) {
    constexpr unsigned SeedsPerVariant = 1000;
    // Counts on through all layers, so variant 1 starts with seed 1001 and its noise differs from
    // that of variant 0.
    unsigned seed = variant * SeedsPerVariant;
    Samples mix;
    Samples toEcho;
    Samples toReverb;
    for (const Layer& layer : recipe.layers) {
        // Twelve semitones double the pitch: exp2(12 / 12) is 2.
        const Samples track = RenderLayer(layer, std::exp2(recipe.variants[variant] / 12), seed);
        MixInto(mix, track, 1);
        MixInto(toEcho, track, layer.echo);
        MixInto(toReverb, track, layer.reverb);
    }
    MixInto(mix, Echo(toEcho, recipe.echoDelay), 1);
    MixInto(mix, Reverb(toReverb), 1);
    return mix;
}

}  // namespace

Samples Render(const Recipe& recipe, int variant) {
    Samples sound = MixLayers(recipe, variant);
    RemoveRumble(sound);
    if (recipe.loopSeconds > 0) {
        // Folding the tail back changes the level, so loudness is set afterwards, over the whole
        // loop.
        WrapAround(sound, SampleCount(recipe.loopSeconds));
        SetLoudness(sound, recipe.loudness, sound.size());
    } else {
        SetLoudness(sound, recipe.loudness, SampleCount(LoudnessSeconds));
        // What counts as too faint is an absolute level, so trimming has to follow the scaling.
        TrimTail(sound);
    }
    return sound;
}

}  // namespace quenvald::synth
