/*
 * Builds every kind of draw on NextBits, the one place where a generator's state advances.
 * RandomStreams starts separate generators from one source of entropy, and the functions in Random
 * forward to those of the running application, so they need it to exist. Results depend on the
 * order and number of draws: one more draw shifts everything after it in the same stream.
 */
#include "platform/core/random.h"

#include <random>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/app/application.h"

namespace quenvald {

std::uint64_t RandomGenerator::NextBits() {
    // The step is odd, so the state visits all 2^64 values before repeating. The mixing below
    // works on a copy.
    _state += 0x9e3779b97f4a7c15;
    std::uint64_t bits = _state;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomGenerator::Value() {
    constexpr int Precision = std::numeric_limits<float>::digits;
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24 and
    // rounding never reaches 1.
    return static_cast<float>(NextBits() >> (64 - Precision)) / (1 << Precision);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // With 64 bits over a width of at most 32, the remainder's bias is too small to measure.
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // The sum is taken in 64 bits because the offset alone can exceed an int when the range spans
    // most of its values.
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % width));
}

float RandomGenerator::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

Vec2 RandomGenerator::InsideCircle(float radius) {
    // Trying again needs no sine or cosine, whose last digits differ between machines.
    while (true) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1) return Vec2(x, y) * radius;
    }
}

Color RandomGenerator::ColorHsv(Hsv min, Hsv max) {
    // A braced list is evaluated left to right, so hue, saturation and value are drawn in that
    // order with every compiler.
    return Color::FromHsv(
        {Range(min.hue, max.hue), Range(min.saturation, max.saturation), Range(min.value, max.value)});
}

int RandomGenerator::PickIndex(std::size_t count) {
    // Without this check, Range(0, 0) would answer 0, the index of an element that is not there.
    if (count == 0) throw std::out_of_range("there is nothing to pick from");
    return Range(0, static_cast<int>(count));
}

// Members are initialised in the order the class declares them, so reordering the declarations
// would give each stream a different start.
RandomStreams::RandomStreams(RandomGenerator& entropy)
    : rules(entropy.NextBits()),
      cosmetic(entropy.NextBits()),
      _guidHigh(entropy.NextBits()),
      _guidLow(entropy.NextBits()) {}

std::string RandomStreams::NewGuid() {
    const std::uint64_t high = _guidHigh.NextBits();
    // The top 14 bits of this fill the fourth group, from 8000 to bfff, and the lowest 48 fill the
    // last.
    const std::uint64_t low = _guidLow.NextBits();
    // The fixed bits mark it as a random GUID: version 4, variant 1.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                       0x8000 | (low >> 50), low & 0xffff'ffff'ffff);
}

RandomGenerator UnpredictableGenerator() {
    std::random_device device;
    return RandomGenerator(std::uniform_int_distribution<std::uint64_t>()(device));
}

namespace Random {

RandomGenerator& Global() {
    return App().random->rules;
}

RandomGenerator& Cosmetic() {
    return App().random->cosmetic;
}

void Seed(int seed) {
    // Replaces only the rules stream. The cast keeps a negative seed to 32 bits: -1 becomes
    // 4294967295.
    Global() = RandomGenerator(static_cast<std::uint32_t>(seed));
}

float Value() {
    return Global().Value();
}

int Range(int min, int max) {
    return Global().Range(min, max);
}

float Range(float min, float max) {
    return Global().Range(min, max);
}

Vec2 InsideCircle(float radius) {
    return Global().InsideCircle(radius);
}

std::string NewGuid() {
    return App().random->NewGuid();
}

}  // namespace Random

}  // namespace quenvald
