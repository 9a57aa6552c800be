#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quenvald {

// Hue, saturation and value, each 0..1.
struct Hsv {
    float hue = 0;
    float saturation = 0;
    float value = 0;
};

// Red, green, blue and opacity, each 0..1. Opaque white unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // From 0xRRGGBB.
    static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    // From "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    // The hue wraps around; saturation and value are limited to 0..1.
    static Color FromHsv(Hsv hsv, float alpha = 1);

    Hsv ToHsv() const;

    // "#RRGGBB", without the opacity.
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Transparent{1, 1, 1, 0};

}  // namespace quenvald
