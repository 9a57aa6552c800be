/*
 * A small value type whose operators go through saturating helpers, because overflow of a signed
 * int is undefined. ToVector2 and ToVector3 negate y, but the constructor from a Vec2 keeps its
 * sign, so converting there and back flips y.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/math.h"

namespace quenvald {

// A pair of integers: a range, or a cell whose row number grows downward. Its arithmetic saturates.
struct IntVec2 {
    int x = 0;
    int y = 0;

    static const IntVec2 Zero;
    static const IntVec2 one;

    constexpr IntVec2() = default;
    constexpr IntVec2(int first, int second) : x(first), y(second) {}
    IntVec2(double first, double second) : x(TruncateToInt(first)), y(TruncateToInt(second)) {}
    // Floats promote to double, so this picks the constructor above and not the one for integers.
    explicit IntVec2(Vec2 vector) : IntVec2(vector.x, vector.y) {}

    bool operator==(const IntVec2&) const = default;
    IntVec2 operator+(IntVec2 o) const { return {SaturatingAdd(x, o.x), SaturatingAdd(y, o.y)}; }
    IntVec2 operator-(IntVec2 o) const { return {SaturatingSubtract(x, o.x), SaturatingSubtract(y, o.y)}; }
    IntVec2 operator*(int factor) const { return {SaturatingMultiply(x, factor), SaturatingMultiply(y, factor)}; }
    // The 64-bit divisor widens the division, so the lowest int divided by -1 gives 2147483648,
    // which Saturate can then limit. The divisor must not be 0.
    IntVec2 operator/(std::int64_t divisor) const { return {Saturate(x / divisor), Saturate(y / divisor)}; }
    // The remainder takes the sign of the dividend: -1 % 4 is -1, not 3.
    IntVec2 operator%(std::int64_t divisor) const { return {Saturate(x % divisor), Saturate(y % divisor)}; }

    // FNV-1, starting from the offset basis already multiplied by the prime.
    int Hash() const {
        return static_cast<int>(((0x050C5D1FU ^ static_cast<std::uint32_t>(x)) * 16777619U) ^
                                static_cast<std::uint32_t>(y));
    }

    std::string ToString() const { return '(' + std::to_string(x) + ", " + std::to_string(y) + ')'; }
    // Cell (2, 3) becomes (2, -3). The cast comes before the minus because negating the lowest int
    // would overflow.
    Vec2 ToVector2() const { return {x, -static_cast<float>(y)}; }
    Vec3 ToVector3(float yOffset) const { return {x, yOffset, -static_cast<float>(y)}; }

    static float Distance(IntVec2 a, IntVec2 b) { return glm::length((a - b).ToVector2()); }
};

// Defined out here because the type is still incomplete inside its own body.
inline constexpr IntVec2 IntVec2::Zero{0, 0};
inline constexpr IntVec2 IntVec2::one{1, 1};

}  // namespace quenvald
