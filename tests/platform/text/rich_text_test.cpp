/*
 * Checks the parsing of rich text into letters that carry colour, scale and sprite, and the plain
 * text left once tags are taken out. A picture counts as a letter of its own. The number given to
 * ParseRichText is the base size against which absolute sizes are measured.
 */
#include "platform/text/rich_text.h"

#include <utility>

#include <gtest/gtest.h>

namespace quenvald {
namespace {

TEST(RichText, TagsNestAndEndWhereTheyAreClosed) {
    std::vector<Letter> letters;
    ParseRichText("<color=#75fffa>a<size=75%><color=red>b</color><size=60>c</size><sprite name=soft></size></color>d",
                  40, letters);

    ASSERT_EQ(letters.size(), 5u);
    const std::optional<Color> aqua = Color::Rgb(0x75fffa);
    // An absolute size ignores the percentage around it: 60 / 40 = 1.5, not 1.5 * 0.75. Closing it
    // returns to the enclosing 0.75, and after the last closing tag d has no colour and scale 1.
    const std::pair<std::optional<Color>, float> expected[] = {
        {aqua, 1}, {Color::Rgb(0xff0000), 0.75f}, {aqua, 1.5f}, {aqua, 0.75f}, {std::nullopt, 1}};
    for (std::size_t i = 0; i < letters.size(); ++i) {
        EXPECT_EQ(std::pair(letters[i].color, letters[i].scale), expected[i]) << i;
    }
    EXPECT_EQ(letters[3].sprite, Sprite("currency/soft"));
}

TEST(RichText, KeepsAllThatIsNotATag) {
    // Closing tags without an opening one vanish, while unknown tags and bad values stay as text.
    // In broken UTF-8 each stray byte becomes one replacement character, so ED A0 80 gives three.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<color=#FF0000><sprite name=\"hard\">40</color>", "40"},
        {"a<br>b\r\nc</color></size>", "a\nb\nc"},
        {"1 < 2 <color=red>> 0", "1 < 2 > 0"},
        {"<sprite name={0}>{1}", "<sprite name={0}>{1}"},
        {"<size=0><size=nan><color=#12><wave><color", "<size=0><size=nan><color=#12><wave><color"},
        {"é×שלום塔🙂", "é×שלום塔🙂"},
        {"\xff|\xc0\xaf|\xed\xa0\x80|\xe2|\xf0\x9f", "�|��|���|�|��"},
    };
    for (const auto& [text, plain] : cases) {
        EXPECT_EQ(WithoutTags(text), plain);
    }
}

}  // namespace
}  // namespace quenvald
