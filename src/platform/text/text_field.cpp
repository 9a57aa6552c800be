/*
 * Hands text and style to the layout, which does the measuring.
 */
#include "platform/text/text_field.h"

#include <charconv>
#include <limits>

namespace quenvald {

TextLayout& TextField::Layout() const {
    // `style` is public and may have changed unnoticed, so it is passed on at every access.
    _layout.SetStyle(style);
    return _layout;
}

void TextField::SetNumber(int number) {
    // Room for -2147483648: digits10 is 9, plus one digit and the sign.
    std::array<char, std::numeric_limits<int>::digits10 + 2> digits{};
    SetText({digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr});
}

void TextField::SetFormattedList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    static std::string text;
    text.clear();
    AppendFormatted(text, pattern, arguments);
    SetText(text);
}

}  // namespace quenvald
