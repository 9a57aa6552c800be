/*
 * Reads a recipe from JSON, checks its ranges and converts beats into seconds. Every field is
 * taken out of its object as it is read, so whatever remains once reading is done must be unknown
 * and is rejected. The tempo is read first because the other times depend on it, and the loop's
 * length before the layers because their patterns are repeated to fill it.
 */
#include "synth/recipe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "synth/pattern.h"

namespace quenvald::synth {
namespace {

using Json = nlohmann::json;

// Hands out the fields of one JSON object, so that those left over can be reported as misspelt.
class Fields final {
public:
    Fields(Json object, std::string path) : _object(std::move(object)), _path(std::move(path)) {}

    // A missing field gives the fallback. One that is present is erased only after it has been
    // converted, and a wrong type is reported under the field's full path.
    template <class T>
    T Take(const char* name, T fallback) {
        if (!_object.contains(name)) return fallback;
        try {
            T value = _object[name].get<T>();
            _object.erase(name);
            return value;
        } catch (const Json::type_error&) {
            Fail(name, "has the wrong type");
        }
    }

    // Both bounds are allowed. The fallback passes through the same check, so a default has to lie
    // within its own range.
    double Number(const char* name, double fallback, double min, double max) {
        const double value = Take(name, fallback);
        if (value < min || value > max) Fail(name, fmt::format("must be from {} to {}", min, max));
        return value;
    }

    // A long text may be written as a list of lines.
    std::string Text(const char* name) {
        // The field is required: Fail throws here, so the empty fallbacks below are not used.
        if (!_object.contains(name)) Fail(name, "is missing");
        if (!_object[name].is_array()) return Take<std::string>(name, "");
        std::string text;
        // The space after each line keeps its last step apart from the next line's first: "C4" and
        // "D4" become "C4 D4 ", not "C4D4".
        for (const std::string& line : Take<std::vector<std::string>>(name, {}))
            text += line + " ";
        return text;
    }

    // Call this after all fields have been taken, or a valid one would be reported as unknown.
    void RejectTheRest() const {
        if (!_object.empty()) Fail(_object.begin().key(), "is not a known field");
    }

    [[noreturn]] void Fail(const std::string& name, const std::string& fault) const {
        throw std::runtime_error(fmt::format("{}{}: {}", _path, name, fault));
    }

private:
    Json _object;
    std::string _path;
};

Wave ReadWave(Fields& fields) {
    // The position of a name becomes the enum's value, so this order must match that of Wave:
    // "reed" at 2 is Wave::Reed.
    constexpr std::array Names{"sine", "triangle", "reed", "pluck", "bell", "noise"};
    const std::string name = fields.Text("wave");
    const auto found = std::ranges::find(Names, name);
    if (found == Names.end()) fields.Fail("wave", fmt::format("\"{}\" is not a wave", name));
    return static_cast<Wave>(found - Names.begin());
}

Instrument ReadInstrument(Fields& fields) {
    // Supplies the defaults, which thus live only in the struct. The lower bounds for attack,
    // decay and brightness keep them above zero, since RenderNote and its noise filter divide by
    // them.
    const Instrument usual;
    return {.wave = ReadWave(fields),
            .attack = fields.Number("attack", usual.attack, 0.002, 5),
            .decay = fields.Number("decay", usual.decay, 0.01, 5),
            .sustain = fields.Take("sustain", usual.sustain),
            .slide = fields.Number("slide", usual.slide, -48, 48),
            .vibrato = fields.Number("vibrato", usual.vibrato, 0, 12),
            .vibratoRate = fields.Number("vibratoRate", usual.vibratoRate, 0, 100),
            .brightness = fields.Number("brightness", usual.brightness, 0.05, 4),
            .ratio = fields.Number("ratio", usual.ratio, 0.25, 8)};
}

std::vector<Note> ReadNotes(Fields& fields, double beatSeconds, double loopSeconds) {
    Pattern pattern;
    try {
        pattern = ParsePattern(fields.Text("notes"), fields.Number("step", 0.1, 0.005, 16) * beatSeconds);
    } catch (const std::invalid_argument& fault) {
        // Only faults in the pattern arrive here. A bad "step" throws a runtime_error, which
        // passes by and keeps its own field's name.
        fields.Fail("notes", fault.what());
    }

    // This is what catches a bar with a step too many or too few.
    const double rounds = loopSeconds > 0 ? loopSeconds / pattern.seconds : 1;
    // At tempo 120, a loop of 16 beats lasts 8 s; eight steps of half a beat last 2 s and fit 4
    // times, while seven last 1.75 s and are refused. The tolerance absorbs rounding errors. A
    // sound that does not loop gets one round.
    if (std::abs(rounds - std::round(rounds)) > 1e-6) fields.Fail("notes", "do not fill the loop evenly");

    // The offset shifts every round alike, so the last notes may pass the loop's end; Render later
    // folds them back onto its start.
    const double at = fields.Number("at", 0, 0, 16) * beatSeconds;
    std::vector<Note> notes;
    for (long round = 0; round < std::lround(rounds); ++round) {
        for (Note note : pattern.notes) {
            note.start += at + round * pattern.seconds;
            notes.push_back(note);
        }
    }
    return notes;
}

Layer ReadLayer(Fields fields, double beatSeconds, double loopSeconds) {
    Layer layer{.instrument = ReadInstrument(fields),
                .notes = ReadNotes(fields, beatSeconds, loopSeconds),
                .gain = fields.Number("gain", 1, 0.001, 4),
                .echo = fields.Number("echo", 0, 0, 1),
                .reverb = fields.Number("reverb", 0, 0, 1)};
    // The initialisers above have taken every field a layer may have by now.
    fields.RejectTheRest();
    return layer;
}

}  // namespace

Recipe ReadRecipe(std::istream& text) {
    Fields fields(Json::parse(text), "");
    // Tempo 120 makes a beat 0.5 s. The default of 60 makes it one second, so a recipe without a
    // tempo is in effect written in seconds.
    const double beatSeconds = 60 / fields.Number("tempo", 60, 30, 300);

    Recipe recipe;
    recipe.loopSeconds = fields.Number("loopBeats", 0, 0, 512) * beatSeconds;
    recipe.echoDelay = fields.Number("echoDelay", 0.09, 0.01, 2) * beatSeconds;
    recipe.loudness = fields.Number("loudness", recipe.loudness, -50, -10);
    recipe.variants = fields.Take("variants", recipe.variants);
    // These are semitones, at most an octave either way. Without any, there would be no variant to
    // render.
    if (recipe.variants.empty() || std::ranges::any_of(recipe.variants, [](double by) { return std::abs(by) > 12; })) {
        fields.Fail("variants", "must be one or more numbers from -12 to 12");
    }

    for (const Json& layer : fields.Take<std::vector<Json>>("layers", {})) {
        // The number of layers finished so far is the index of this one, so a fault reads like
        // "layers[1].gain: must be from 0.001 to 4".
        const Fields layerFields(layer, fmt::format("layers[{}].", recipe.layers.size()));
        recipe.layers.push_back(ReadLayer(layerFields, beatSeconds, recipe.loopSeconds));
    }
    if (recipe.layers.empty()) fields.Fail("layers", "must hold at least one layer");
    fields.RejectTheRest();
    return recipe;
}

}  // namespace quenvald::synth
