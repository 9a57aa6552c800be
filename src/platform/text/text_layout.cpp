/*
 * Measures a rich text and places its letters in a box. All questions go through Measure, which
 * parses when needed and leaves its lines in `_lines`, so whoever reads those must have measured
 * last at the size it means. Arrange finds a size, measures at it, aligns the block and lets
 * PlaceLine set each line. Answers are cached until Forget drops them.
 */
#include "platform/text/text_layout.h"

#include <limits>

#include "platform/text/font.h"
#include "platform/text/reading_order.h"

namespace quenvald {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
// A box that was given the text's own size must hold it, whatever rounding did on the way.
constexpr float Tolerance = 0.01f;
// Room for this many is made at once, so that a counter allocates nothing when it gains a digit.
constexpr std::size_t LettersOfANumber = 12;

// The share of the spare room that lies to the left of the text, and below it.
Vec2 AlignmentOf(const TextStyle& style) {
    // Starts in the middle on both axes. The y axis points up, so the top has all the spare room
    // below it.
    Vec2 share(0.5f);
    if (style.alignment == TextAlignment::Left) share.x = 0;
    if (style.alignment == TextAlignment::Right) share.x = 1;
    if (style.verticalAlignment == VerticalTextAlignment::Bottom) share.y = 0;
    if (style.verticalAlignment == VerticalTextAlignment::Top) share.y = 1;
    return share;
}

float WidthOf(std::span<const Letter> letters) {
    float width = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        width += AdvanceOf(letters[i]) + (i > 0 ? KerningOf(letters[i - 1], letters[i]) : 0);
    }
    return width;
}

}  // namespace

void TextLayout::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    _letters.reserve(LettersOfANumber);
    _arrangement.letters.reserve(LettersOfANumber);
    _lines.all.reserve(1);
    Forget();
}

void TextLayout::SetStyle(const TextStyle& style) {
    if (style == _style) return;
    _style = style;
    Forget();
}

Vec2 TextLayout::NaturalSize() {
    if (!_naturalSize) _naturalSize = Measure(_style.size, Unlimited);
    return *_naturalSize;
}

float TextLayout::HeightFor(float width) {
    // Without wrapping the width makes no difference, so the cached natural size answers.
    if (!_style.wrap) return NaturalSize().y;
    if (!_measuredHeight || _measuredHeight->width != width) _measuredHeight = {width, Measure(_style.size, width).y};
    return _measuredHeight->height;
}

const Arrangement& TextLayout::Arrange(Vec2 box) {
    if (_arrangedBox == box) return _arrangement;

    const float size = LargestSizeFor(box);
    _arrangement.size = size;
    _arrangement.overflows = !Fits(size, box);
    // The search for a size may have left the lines of another trial in `_lines`. The code below
    // needs those of the chosen size.
    const Vec2 block = Measure(size, box.x);
    // A block of 60 centred in a box of 100 starts at 20. One of 120 starts at -10 and so hangs
    // over equally on both sides.
    const Vec2 corner = (box - block) * AlignmentOf(_style);
    _arrangement.bounds = {corner, corner + block};
    _arrangement.lineCount = static_cast<int>(_lines.all.size());

    _arrangement.letters.clear();
    float top = _arrangement.bounds.max.y;
    for (const Line& line : _lines.all) {
        // The pen starts inside the left outline, on the baseline. At size 32 and scale 1 that is
        // 30.4 below the line's top, and the next line starts 38.4 below it.
        PlaceLine(line, {corner.x + _style.outline * size, top - LineAscent * line.scale * size});
        top -= LineHeight * line.scale * size;
    }
    _arrangedBox = box;
    return _arrangement;
}

// Has to follow every change of text or style. The letters are parsed again even for a new style,
// since a tag such as <size=40> is stored relative to the style's size.
void TextLayout::Forget() {
    _isParsed = false;
    _naturalSize.reset();
    _measuredHeight.reset();
    _arrangedBox.reset();
}

Vec2 TextLayout::Measure(float size, float width) {
    // Parsed against the style's size and not the trial `size`, so that absolute sizes shrink
    // along with the rest.
    if (!_isParsed) ParseRichText(_text, _style.size, _letters);
    _isParsed = true;

    const float outlines = 2 * _style.outline;
    // Converts the width into shares of the size and takes off the outline on both sides: 200 at
    // size 20 with an outline of 0.09 leaves 10.0005 - 0.18 = 9.8205.
    BreakLines(_letters, _style.wrap ? (width + Tolerance) / size - outlines : Unlimited, _lines);
    return _letters.empty() ? Vec2(0) : (_lines.size + Vec2(outlines, 0)) * size;
}

bool TextLayout::Fits(float size, Vec2 box) {
    const Vec2 block = Measure(size, box.x);
    // A cut word counts as not fitting even if the block does, which makes the text shrink before
    // it splits words.
    return _letters.empty() || (block.x <= box.x + Tolerance && block.y <= box.y + Tolerance && !_lines.splitsWord);
}

// It shrinks by whole units, which keeps the number of sizes in the atlas small.
float TextLayout::LargestSizeFor(Vec2 box) {
    if (_style.minSize <= 0 || _style.minSize >= _style.size || Fits(_style.size, box)) return _style.size;

    const auto shrunkBy = [this](int units) {
        // The last step may be a partial one: from 32 down to 20.5, 11 units give 21 and 12 give
        // 20.5.
        return std::max(_style.size - static_cast<float>(units), _style.minSize);
    };
    int tooFew = 0;
    int enough = TruncateToInt(std::ceil(_style.size - _style.minSize));
    // A binary search in which `tooFew` is known not to fit, starting from the full size tested
    // above. `enough` starts at the smallest size without a test, so that one may be returned
    // although it does not fit; Arrange then reports the overflow.
    while (enough - tooFew > 1) {
        const int middle = tooFew + (enough - tooFew) / 2;
        (Fits(shrunkBy(middle), box) ? enough : tooFew) = middle;
    }
    return shrunkBy(enough);
}

void TextLayout::PlaceLine(const Line& line, Vec2 pen) {
    const std::span<const Letter> letters =
        LeftToRight(std::span(_letters).subspan(line.begin, line.end - line.begin), _style.rightToLeft);
    const float size = _arrangement.size;
    // Measured again, because joining changes the widths of Arabic letters.
    pen.x += (_lines.size.x - WidthOf(letters)) * AlignmentOf(_style).x * size;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Letter& letter = letters[i];
        if (i > 0) pen.x += KerningOf(letters[i - 1], letter) * size;
        // A blank has a glyph with empty bounds: it moves the pen but is not placed. A picture has
        // no glyph and is always placed.
        const Glyph* glyph = letter.sprite ? nullptr : &GlyphFor(letter.code);
        if (!glyph || !glyph->bounds.IsEmpty()) {
            _arrangement.letters.push_back({glyph, letter.sprite, letter.color, pen, letter.scale * size});
        }
        pen.x += AdvanceOf(letter) * size;
    }
}

}  // namespace quenvald
