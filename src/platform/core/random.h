#pragma once

#include <cstdint>
#include <iterator>
#include <string>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace quenvald {

// A seedable generator (SplitMix64) that gives the same numbers on every machine, which the standard library's
// distributions do not. Its state is its value: copy it to save the state, and assign it to restore it.
class RandomGenerator final {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t NextBits();

    // From 0 up to, but never, 1.
    float Value();

    // From `min` up to, but never, `max`. An empty range gives `min`.
    int Range(int min, int max);
    // Between the two, in either order.
    float Range(float min, float max);

    Vec2 InsideCircle(float radius = 1);
    Color ColorHsv(Hsv min, Hsv max);

    // One element of a list. An empty list throws.
    template <class List>
    auto& Pick(List& list) {
        return *std::next(std::begin(list), PickIndex(std::size(list)));
    }

    bool operator==(const RandomGenerator&) const = default;

private:
    int PickIndex(std::size_t count);

    std::uint64_t _state;
};

// The random numbers of one run of the game. The three streams are apart so that neither a sparkle nor a new id shifts
// what the rules draw next, and so that seeding the rules never repeats an id.
class RandomStreams final {
public:
    // `entropy` gives each stream its start.
    explicit RandomStreams(RandomGenerator& entropy);

    // 32 lower-case hexadecimal digits, grouped 8-4-4-4-12.
    std::string NewGuid();

    RandomGenerator rules;
    RandomGenerator cosmetic;

private:
    RandomGenerator _guidHigh;
    RandomGenerator _guidLow;
};

// A generator that starts differently every time, from the operating system's randomness.
RandomGenerator UnpredictableGenerator();

// The running application's random numbers.
namespace Random {

// For whatever decides the game. The shorthands below draw from it.
RandomGenerator& Global();
// For what is only seen or heard: particles, shakes, the choice of a sound.
RandomGenerator& Cosmetic();

void Seed(int seed);
float Value();
int Range(int min, int max);
float Range(float min, float max);
Vec2 InsideCircle(float radius = 1);
template <class List>
auto& Pick(List& list) {
    return Global().Pick(list);
}

std::string NewGuid();

}  // namespace Random

}  // namespace quenvald
