#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/text/format.h"
#include "platform/text/text_layout.h"

namespace quenvald {

// What a Label and a WorldLabel have in common: a rich text (see ParseRichText) and its style. Whatever writes to
// either finds it with `object.Find<TextField>()`. Setting the text that it already has costs a comparison.
class TextField {
public:
    // May be changed at any time.
    TextStyle style;

    const std::string& Text() const { return _layout.Text(); }
    void SetText(std::string_view text) { _layout.SetText(text); }

    // SetText(Format(pattern, args...)), without making a string for it.
    template <class... Args>
    void SetFormatted(std::string_view pattern, const Args&... args) {
        SetFormattedList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(args)...});
    }
    // As SetFormatted("{0}", number), for a number written on every hit, without reading a pattern.
    void SetNumber(int number);

    std::string PlainText() const { return WithoutTags(Text()); }
    const Arrangement& Arranged() const { return Layout().Arrange(BoxSize()); }
    bool Overflows() const { return Arranged().overflows; }

protected:
    TextField(std::string_view text, const TextStyle& textStyle) : style(textStyle) { SetText(text); }
    ~TextField() = default;

    virtual Vec2 BoxSize() const = 0;
    TextLayout& Layout() const;

private:
    void SetFormattedList(std::string_view pattern, std::span<const FormatArgument> arguments);

    mutable TextLayout _layout;
};

}  // namespace quenvald
