/*
 * Checks how text is broken into lines, shrunk, aligned and put in visual order, and how fonts
 * supply its glyphs. Set prepares a layout, Arrange places the letters in an area, and Shown turns
 * them back into a string to compare. Widths are measured from sample strings with WidthOf, so the
 * expected breaks do not hang on a font's exact measures.
 */
#include "platform/text/text_layout.h"

#include <gmock/gmock.h>

#include "platform/core/errors.h"
#include "platform/text/font.h"
#include "platform/text/utf8.h"

namespace quenvald {
namespace {

constexpr Vec2 Roomy{2000, 1000};

TextLayout Set(std::string_view text, const TextStyle& style = {}) {
    TextLayout layout;
    layout.SetText(text);
    layout.SetStyle(style);
    return layout;
}

float WidthOf(std::string_view text) {
    return Set(text).NaturalSize().x;
}

// The glyphs from left to right, with a bar between lines and @ for a picture.
std::string Shown(const Arrangement& text) {
    std::string shown;
    for (std::size_t i = 0; i < text.letters.size(); ++i) {
        const PlacedLetter& letter = text.letters[i];
        // The y axis points up, so a lower pen means a new line. Spaces have no placed letter,
        // which is why "one two" shows as "onetwo".
        if (i > 0 && letter.pen.y < text.letters[i - 1].pen.y) shown += '|';
        AppendCharacter(shown, letter.glyph ? letter.glyph->code : U'@');
    }
    return shown;
}

TEST(TextLayout, WrapsBetweenWordsAndCutsOneOnlyWhenItMust) {
    struct Case {
        const char* text;
        const char* widestLine;
        const char* shown;
        bool overflows;
    };
    // The area is as wide as the second string. "a well-aim" has no room for all of "aimed", so
    // the line breaks after the hyphen, but the minus of -15 stays with its digits and a picture
    // with its number. Overflow is expected where a word had to be cut, as in "mmm|mm".
    for (const Case& c : {
             Case{"one two   three", "one two", "onetwo|three", false},
             Case{"one\ntwo", "one two", "one|two", false},
             Case{"a well-aimed shot", "a well-aim", "awell-|aimed|shot", false},
             Case{"speed -15", "speed -1", "speed|-15", false},
             Case{"for <sprite name=soft>40", "for <sprite name=soft>4", "for|@40", false},
             Case{"mmmmm", "mmm", "mmm|mm", true},
             Case{"ab", "", "a|b", true},
         }) {
        TextLayout layout = Set(c.text, {.wrap = true});
        const float width = WidthOf(c.widestLine);
        const Arrangement& text = layout.Arrange({width, Roomy.y});
        EXPECT_EQ(Shown(text), c.shown);
        EXPECT_EQ(text.overflows, c.overflows) << c.text;
        // The height asked for in advance must match what Arrange produces at that width.
        EXPECT_FLOAT_EQ(layout.HeightFor(width), text.bounds.Height()) << c.text;
    }
}

TEST(TextLayout, ShrinksNoFurtherThanItMustOrMay) {
    TextLayout layout = Set("Mossy Belfry", {.size = 40, .minSize = 22, .wrap = true});
    const Vec2 natural = layout.NaturalSize();
    EXPECT_EQ(layout.Arrange(natural).size, 40);
    // The height holds a single line, so the text must shrink instead of wrapping: 40 * 0.76 =
    // 30.4, and 30 is the whole size below that.
    EXPECT_EQ(layout.Arrange({natural.x * 0.76f, natural.y}).size, 30);
    EXPECT_FALSE(layout.Arrange({natural.x * 0.76f, natural.y}).overflows);
    EXPECT_EQ(Shown(layout.Arrange({natural.x * 0.4f, Roomy.y})), "Mossy|Belfry");
    // Fitting would take a size of about 12, but the minimum stops the shrinking at 22, so the
    // text overflows.
    EXPECT_EQ(layout.Arrange({natural.x * 0.3f, natural.y}).size, 22);
    EXPECT_TRUE(layout.Arrange({natural.x * 0.3f, natural.y}).overflows);
}

TEST(TextLayout, AlignsEachLineAndFollowsChanges) {
    TextLayout layout =
        Set("1\n111", {.alignment = TextAlignment::Left, .verticalAlignment = VerticalTextAlignment::Top});
    const Arrangement& text = layout.Arrange(Roomy);
    EXPECT_EQ(Vec2(text.bounds.min.x, text.bounds.max.y), Vec2(0, Roomy.y));
    EXPECT_EQ(text.letters[0].pen.x, text.letters[1].pen.x);

    layout.SetStyle({.alignment = TextAlignment::Right, .verticalAlignment = VerticalTextAlignment::Bottom});
    // The reference taken above shows the layout's own arrangement, so the checks below read the
    // positions that this call has just renewed.
    layout.Arrange(Roomy);
    EXPECT_EQ(Vec2(text.bounds.max.x, text.bounds.min.y), Vec2(Roomy.x, 0));
    EXPECT_NEAR(text.letters[0].pen.x, text.letters[3].pen.x, 0.01f);

    layout.SetStyle({});
    layout.SetText("H");
    const PlacedLetter capital = layout.Arrange(Roomy).letters.at(0);
    // The glyph's bounds are in units of its size, so they are scaled before the centre of the
    // visible capital is compared with the middle of the area.
    EXPECT_LT(glm::distance(capital.pen + capital.glyph->bounds.Centre() * capital.size, Roomy / 2.0f), 0.5f);
}

TEST(TextLayout, ReordersRightToLeftTextButNotItsNumbers) {
    // Letters are listed from left to right. The Hebrew runs backwards, 120 keeps the order of its
    // digits, and the brackets are mirrored so that they still enclose their letter.
    EXPECT_EQ(Shown(Set("אב 120 (ג)!", {.rightToLeft = true}).Arrange(Roomy)), "!(ג)120בא");
    EXPECT_EQ(Shown(Set("Go אב!").Arrange(Roomy)), "Goבא!");
    // Lines are broken in reading order before they are reordered, so the first word lands on the
    // upper line.
    TextLayout wrapped = Set("אב גד", {.wrap = true, .rightToLeft = true});
    EXPECT_EQ(Shown(wrapped.Arrange({WidthOf("אב ג"), Roomy.y})), "בא|דג");
}

TEST(Font, KernsAndFallsBack) {
    // Each measured width includes the outline on both sides, so the sum of two counts one outline
    // too many. With that taken off, only kerning can make "To" narrower by more than one unit.
    EXPECT_LT(WidthOf("To"), WidthOf("T") + WidthOf("o") - 2 * TextStyle().outline * TextStyle().size - 1);
    EXPECT_NE(GlyphFor(U'ש').font, GlyphFor('a').font);
    EXPECT_EQ(GlyphFor(U'塔').code, ReplacementCharacter);
}

TEST(Font, NamesAMissingFileAndItsPackage) {
    EXPECT_THAT([] { Font("gone.ttf", "fonts-gone"); },
                testing::ThrowsMessage<ContentError>(testing::ContainsRegex("gone\\.ttf.*fonts-gone")));
}

}  // namespace
}  // namespace quenvald
