#include "platform/text/text_field.h"

namespace quenvald {

TextLayout& TextField::Layout() const {
    _layout.SetStyle(style);
    return _layout;
}

void TextField::SetFormattedList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    static std::string text;
    text.clear();
    AppendFormatted(text, pattern, arguments);
    SetText(text);
}

}  // namespace quenvald
