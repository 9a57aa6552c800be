#pragma once

#include "platform/core/color.h"

namespace quenvald {

inline constexpr Color TextCream = Color::Rgb(0xfff8e0);
inline constexpr Color TextInk = Color::Rgb(0x241a3d);

enum class TextAlignment { Left, Centre, Right };
enum class VerticalTextAlignment { Top, Middle, Bottom };

// How a text is set in its box. Sizes are in the box's units; a line is 1.2 sizes high and a capital 0.7.
struct TextStyle {
    float size = 32;
    // The text shrinks as far as this to fit its box. With 0 it keeps its size.
    float minSize = 0;
    TextAlignment alignment = TextAlignment::Centre;
    VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Middle;
    bool wrap = false;
    // The direction of the sentence. Words and numbers run their own way in either.
    bool rightToLeft = false;
    // The outline's thickness as a share of the size. With 0 there is none.
    float outline = 0.09f;
    Color outlineColor = TextInk;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace quenvald
