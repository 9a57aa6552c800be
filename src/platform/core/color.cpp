/*
 * Converts colours to and from hexadecimal text and hue, saturation and value. Both HSV directions
 * count the hue in sixths of a turn: red at 0, green at 2, blue at 4.
 */
#include "platform/core/color.h"

#include <charconv>

#include <fmt/core.h>

#include "platform/core/math.h"

namespace quenvald {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;

    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so ending early means bad text.
    // Eight digits just fit the 32 bits.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    return text.size() == 7 ? Rgb(digits) : Rgb(digits >> 8, static_cast<float>(digits & 0xff) / 255);
}

Color Color::FromHsv(Hsv hsv, float alpha) {
    const float sixths = (hsv.hue - std::floor(hsv.hue)) * 6;
    const auto channel = [&](float offset) {
        // For hue 0, k is 5, 3 and 1, so the clamped minimum is 0, 1 and 1: full red, no green or
        // blue.
        const float k = std::fmod(offset + sixths, 6.0f);
        return Clamp01(hsv.value) * (1 - Clamp01(hsv.saturation) * Clamp01(std::min(k, 4 - k)));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

Hsv Color::ToHsv() const {
    const float highest = std::max({r, g, b});
    const float spread = highest - std::min({r, g, b});
    // A grey has no hue, and its spread of 0 must not reach the divisions below.
    if (spread <= 0) return {0, 0, highest};

    float sixths = 4 + (r - g) / spread;
    if (highest == r) {
        sixths = (g - b) / spread;
    } else if (highest == g) {
        sixths = 2 + (b - r) / spread;
    }
    return {std::fmod(sixths + 6, 6.0f) / 6, spread / highest, highest};
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

}  // namespace quenvald
