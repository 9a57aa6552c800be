/*
 * Turns a share of time into a share of change. Only the In curves are written out, and Eased
 * derives the Out and InOut forms by mirroring them. Eased and ParseEase both compute with an
 * enumerator's position, so the enumeration, Families and Forms must change together.
 */
#include "platform/tween/ease.h"

#include <array>

#include "platform/core/math.h"

namespace quenvald {
namespace {

// Dips below zero before it rises: halfway it is at about -0.088.
float Back(float t) {
    constexpr float Overshoot = 1.70158f;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

// A sine with a period of 0.3 whose height doubles with each tenth of the time, reaching 1 at the
// end.
float Elastic(float t) {
    return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * Pi / 3));
}

// A ball's fall and its three ever lower hops, played backwards.
float Bounce(float t) {
    const float x = (1 - t) * 2.75f;
    const auto hop = [x](float middle, float halfWidth) { return halfWidth * halfWidth - (x - middle) * (x - middle); };
    // The arcs meet at zero where x is 1, 2 and 2.5. Outside its own stretch an arc is negative,
    // so the largest is the one that x lies in.
    return std::max({hop(0, 1), hop(1.5f, 0.5f), hop(2.25f, 0.25f), hop(2.625f, 0.125f)});
}

// Each family is given by its In form; the other two mirror it.
struct Family {
    std::string_view name;
    float (*in)(float);
};

// Both lists are in the order of the enumeration.
constexpr std::array<std::string_view, 3> Forms{"In", "Out", "InOut"};
constexpr std::array<Family, 10> Families{{
    {"Sine", [](float t) { return 1 - std::cos(t * Pi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * t - 10); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Elastic", Elastic},
    {"Back", Back},
    {"Bounce", Bounce},
}};

}  // namespace

float Eased(Ease ease, float progress) {
    const float t = Clamp01(progress);
    // The ends are answered here because some formulas miss them: Expo would start at 2^-10.
    if (ease == Ease::Linear || t == 0 || t == 1) return t;

    // OutCubic is 8, which gives index 7: family 2 is Cubic and form 1 is Out.
    const std::size_t index = static_cast<std::size_t>(ease) - 1;
    const auto in = Families.at(index / Forms.size()).in;
    switch (index % Forms.size()) {
        case 0:
            return in(t);
        case 1:
            return 1 - in(1 - t);
        default:
            return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name) {
    if (name == "Linear") return Ease::Linear;
    int index = 1;
    for (const Family& family : Families) {
        for (const std::string_view form : Forms) {
            // "InOutSine" also starts with "In", but "OutSine" is no family, so the search goes on
            // to the right form.
            if (name.starts_with(form) && name.substr(form.size()) == family.name) return static_cast<Ease>(index);
            ++index;
        }
    }
    return std::nullopt;
}

}  // namespace quenvald
