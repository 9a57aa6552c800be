#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/line_breaker.h"
#include "platform/text/text_style.h"

namespace quenvald {

struct Glyph;

// A glyph or an inline picture at its place.
struct PlacedLetter {
    const Glyph* glyph = nullptr;
    Sprite sprite;
    std::optional<Color> color;
    // On the baseline, from the lower left of the box.
    Vec2 pen{0};
    float size = 0;
};

// A text set in a box. Blanks are left out.
struct Arrangement {
    std::vector<PlacedLetter> letters;
    // Around its lines and their outline, from the lower left of the box.
    Rect bounds;
    // After shrinking.
    float size = 0;
    int lineCount = 0;
    // Even at its smallest it reaches beyond the box, or a word had to be cut.
    bool overflows = false;
};

// Measures and sets one rich text. It works only when it is asked, and keeps each answer until the text, the style or
// the box changes. It needs neither a display nor an application.
class TextLayout final {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    void SetStyle(const TextStyle& style);

    // At the full size, with no lines but those that the text itself breaks. Zero for an empty text.
    Vec2 NaturalSize();
    // At the full size.
    float HeightFor(float width);

    const Arrangement& Arrange(Vec2 box);

private:
    struct MeasuredHeight {
        float width;
        float height;
    };

    void Forget();
    // Leaves the lines in `_lines` and answers the room that they take.
    Vec2 Measure(float size, float width);
    bool Fits(float size, Vec2 box);
    float LargestSizeFor(Vec2 box);
    void PlaceLine(const Line& line, Vec2 pen);

    std::string _text;
    TextStyle _style;

    bool _isParsed = false;
    std::vector<Letter> _letters;
    Lines _lines;
    std::optional<Vec2> _naturalSize;
    std::optional<MeasuredHeight> _measuredHeight;
    std::optional<Vec2> _arrangedBox;
    Arrangement _arrangement;
};

}  // namespace quenvald
