#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/text/rich_text.h"

namespace quenvald {

// All lengths in this file are shares of the text's size, so one measurement serves whatever size it is set in.

// These put the middle of a capital in the middle of its line.
inline constexpr float LineHeight = 1.2f;
inline constexpr float LineAscent = 0.95f;

// The square of an inline picture, from the pen. It is centred on the capitals and as tall as they are with an outline.
inline constexpr Rect InlinePicture{{0.04f, -0.2f}, {1.14f, 0.9f}};

// A run of letters, without the blanks or the line break at its end.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    // That of its largest letter.
    float scale = 1;
};

// A text cut into lines.
struct Lines {
    std::vector<Line> all;
    Vec2 size{0};
    // A word was wider than a whole line and had to be cut.
    bool splitsWord = false;
};

// How far the pen moves over a letter, and how far it moves between two.
float AdvanceOf(const Letter& letter);
float KerningOf(const Letter& left, const Letter& right);

// Fills each line with as many words as the width allows, which may be infinite.
void BreakLines(std::span<const Letter> letters, float maxWidth, Lines& lines);

}  // namespace quenvald
