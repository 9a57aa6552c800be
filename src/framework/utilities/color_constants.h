#pragma once

#include <string>
#include <string_view>

#include "platform/core/color.h"

// The colours of text, and the rich-text tags that apply them.
namespace quenvald::ColorConstants {

inline constexpr std::string_view ColorPrefix = "<color={0}>";
inline constexpr std::string_view ColorPostfix = "</color>";

inline constexpr Color OffWhiteText = Color::Rgb(0xFFF8E0);
inline constexpr Color TrueWhiteText = White;
inline constexpr Color CannotAffordRedText{1, 0, 0, 1};

// "<color=#FF0000>10</color>". The opacity is left out.
std::string AddColorToText(std::string_view text, Color color);

// From "#rrggbb" or "#rrggbbaa"; anything else gives white. A missing "#" is logged as an error.
Color FromHex(std::string_view text);

}  // namespace quenvald::ColorConstants
