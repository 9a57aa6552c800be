/*
 * Splits letters into lines that fit a width and measures the whole. BreakLines calls CutLine
 * repeatedly, each time from where the last cut said to go on. Widths come from AdvanceOf and
 * KerningOf, which scale the font's measures by each letter's own scale.
 */
#include "platform/text/line_breaker.h"

#include <optional>

#include "platform/text/font.h"

namespace quenvald {
namespace {

// Leaves room for the next letter's outline.
constexpr float InlinePictureAdvance = InlinePicture.max.x + 0.12f;
// The outlines on both sides eat into a blank.
constexpr float ExtraWordSpacing = 0.04f;
constexpr float ExtraLetterSpacing = ExtraWeight / 2;

// Chinese and Japanese have no blanks between their words.
bool IsIdeograph(char32_t code) {
    // Starts at the kana, so punctuation just below, such as the ideographic full stop, is not
    // itself a reason to break before it.
    return code >= 0x3040 && code <= 0x9fff;
}

// Needs an index of at least 1, which CutLine ensures by asking only once the line has a letter.
bool MayBreakBefore(std::span<const Letter> letters, std::size_t index) {
    const char32_t previous = letters[index - 1].code;
    // A dash that begins a word is a minus sign.
    const bool followsHyphen = previous == '-' && index > 1 && letters[index - 2].code != ' ';
    return previous == ' ' || followsHyphen || IsIdeograph(letters[index].code);
}

struct Cut {
    Line line;
    // Where the next line begins. It may lie beyond the line's end, as blanks and a line feed at
    // the cut belong to neither line.
    std::size_t next = 0;
    bool splitsWord = false;
};

Cut CutLine(std::span<const Letter> letters, std::size_t begin, float maxWidth) {
    Line line{.begin = begin, .end = begin};
    std::optional<Cut> lastChance;
    float pen = 0;
    for (std::size_t i = begin; i < letters.size(); ++i) {
        const Letter& letter = letters[i];
        if (letter.code == '\n') return {line, i + 1};
        pen += AdvanceOf(letter) + (i > begin ? KerningOf(letters[i - 1], letter) : 0);
        // Blanks move the pen but not the line's end or width, so trailing ones never force a
        // break.
        if (letter.code == ' ') continue;

        const bool isFirst = line.end == begin;
        // Noted before the width test, so that a letter that overflows can itself begin the next
        // line. With letters and blanks 1 wide and a maximum of 4, "ab cd" overflows at "d" and
        // goes back to the chance noted at "c": the line is "ab", 2 wide.
        if (!isFirst && MayBreakBefore(letters, i)) lastChance = {line, i};
        // The first visible letter is kept however wide it is. Otherwise a narrow width would
        // yield the same empty cut forever.
        if (!isFirst && pen > maxWidth) return lastChance.value_or(Cut{line, i, true});
        line.end = i + 1;
        line.width = pen;
        line.scale = isFirst ? letter.scale : std::max(line.scale, letter.scale);
    }
    return {line, letters.size()};
}

}  // namespace

float AdvanceOf(const Letter& letter) {
    if (letter.sprite) return InlinePictureAdvance * letter.scale;
    const float advance = GlyphFor(letter.code).advance;
    // An accent has no width of its own.
    if (advance == 0) return 0;
    return (advance + (letter.code == ' ' ? ExtraWordSpacing : ExtraLetterSpacing)) * letter.scale;
}

float KerningOf(const Letter& left, const Letter& right) {
    if (left.sprite || right.sprite) return 0;
    const Glyph& first = GlyphFor(left.code);
    // The smaller scale keeps a large letter from pulling a small neighbour too close. Letters
    // from different fonts get no kerning.
    return first.font->Kerning(first, GlyphFor(right.code)) * std::min(left.scale, right.scale);
}

void BreakLines(std::span<const Letter> letters, float maxWidth, Lines& lines) {
    lines.all.clear();
    lines.size = Vec2(0);
    lines.splitsWord = false;
    for (std::size_t begin = 0; begin < letters.size();) {
        const Cut cut = CutLine(letters, begin, maxWidth);
        lines.all.push_back(cut.line);
        lines.size = {std::max(lines.size.x, cut.line.width), lines.size.y + cut.line.scale * LineHeight};
        lines.splitsWord |= cut.splitsWord;
        // Always beyond the old begin, so the loop ends. A line feed at the very end adds no empty
        // line after it.
        begin = cut.next;
    }
}

}  // namespace quenvald
