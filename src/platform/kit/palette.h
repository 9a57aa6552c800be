#pragma once

#include "platform/core/color.h"
#include "platform/graphics/sprite.h"

namespace quenvald::kit {

namespace Palette {

inline constexpr Color Ink = Color::Rgb(0x241a3d);
inline constexpr Color Violet = Color::Rgb(0x33265e);
inline constexpr Color Scrim = Color::Rgb(0x140d26, 0.78f);

// For text on violet.
inline constexpr Color Cream = Color::Rgb(0xfff8e0);
inline constexpr Color Lilac = Color::Rgb(0xd2c6f0);
inline constexpr Color Gold = Color::Rgb(0xffd23f);
inline constexpr Color Sky = Color::Rgb(0x9ff0ff);
inline constexpr Color Green = Color::Rgb(0x9cea55);
inline constexpr Color Red = Color::Rgb(0xff8a7a);

}  // namespace Palette

// The one main action of a screen is gold, buying is green, leaving or losing something is red, the rest is blue.
// Rarities run grey, green, blue, violet, gold. Plain is the menu's own quiet violet.
enum class Tone { Gold, Blue, Green, Violet, Red, Grey, Plain };

Sprite ButtonSprite(Tone tone);
Sprite CardSprite(Tone tone);
Sprite FillSprite(Tone tone);

// The room between neighbours, and between a panel's edge and what it holds.
namespace Gap {

inline constexpr float Small = 8;
inline constexpr float Medium = 16;
inline constexpr float Large = 24;

}  // namespace Gap

}  // namespace quenvald::kit
