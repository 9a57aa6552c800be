#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/time/date_time.h"

namespace quenvald {

// One value for a placeholder. It only refers to a text, so it must not outlive the call that it is made for.
struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(bool truth) : value(std::string_view(truth ? "True" : "False")) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(TimeSpan span) : value(span) {}

    std::variant<std::int64_t, float, double, std::string_view, TimeSpan> value;
};

// Format, for a list that is made at run time or a buffer that is used again.
void AppendFormatted(std::string& out, std::string_view pattern, std::span<const FormatArgument> arguments);

// Fills the placeholders of a pattern that comes from the game's texts. A placeholder is {index} or {index:format};
// {{ and }} stand for braces. One that cannot be filled is logged and stays as it is written.
//
//     numbers      {0} 1.25    {0:00} 07    {0:0.#} 1.3    {0:N0} 2,480    {0:F2} 1.25    {0:P0} 125%
//     time spans   {0} 03:07:09    {0:%d} {0:%h} {0:%m} {0:%s} one component    {0:mm\:ss} 07:09
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    std::string text;
    AppendFormatted(text, pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(args)...});
    return text;
}

}  // namespace quenvald
