/*
 * Expands patterns by copying plain text and handing what stands between braces to
 * AppendPlaceholder. That picks the argument, and std::visit picks the AppendValue overload for
 * its type. Each overload appends straight to the output and returns false for a format it cannot
 * use; the placeholder is then left as written. Inserted values are not scanned again, so braces
 * in them are harmless.
 */
#include "platform/text/format.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <optional>

#include "platform/core/log.h"
#include "platform/text/number_format.h"

namespace quenvald {
namespace {

std::optional<int> ComponentOf(TimeSpan span, char letter) {
    if (letter == 'd') return span.Days();
    if (letter == 'h') return span.Hours();
    if (letter == 'm') return span.Minutes();
    if (letter == 's') return span.Seconds();
    return std::nullopt;
}

// Each run of d, h, m or s is a component with at least that many digits and no sign.
bool AppendValue(std::string& out, TimeSpan span, std::string_view format) {
    if (format.empty()) {
        // Components are written without their sign, so it is put here. A span less than a second
        // below zero shows as 00:00:00 and gets no minus.
        if (span.ticks <= -TimeSpan::TicksPerSecond) out += '-';
        format = span.Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss";
    }
    while (!format.empty()) {
        std::size_t length = 1;
        if (const std::optional<int> component = ComponentOf(span, format[0])) {
            // The run's length is the minimum width: 7 minutes give 07 for "mm" and 7 for "m". The
            // search yields npos if the run reaches the end, hence the min.
            length = std::min(format.find_first_not_of(format[0]), format.size());
            fmt::format_to(std::back_inserter(out), "{:0{}}", std::abs(*component), length);
        } else if (format[0] == '\\' && format.size() > 1) {
            length = 2;
            out += format[1];
        } else if (format[0] == ':' || format[0] == '.' || format[0] == ' ') {
            out += format[0];
        } else if (format[0] != '%') {
            // A '%' falls past this test and writes nothing, so "%d" gives the bare days. A lone
            // backslash at the end is refused here.
            return false;
        }
        format.remove_prefix(length);
    }
    return true;
}

bool AppendValue(std::string& out, std::string_view text, std::string_view /*format*/) {
    out += text;
    return true;
}

bool AppendValue(std::string& out, auto number, std::string_view format) {
    return AppendNumber(out, number, format);
}

// Takes what stands between the braces.
bool AppendPlaceholder(std::string& out, std::string_view inside, std::span<const FormatArgument> arguments) {
    // Only the first colon separates, so a time format may hold more. "0:N0" splits into "0" and
    // "N0"; a bare "0" leaves the format empty.
    const std::string_view digits = inside.substr(0, inside.find(':'));
    const std::string_view format = inside.substr(std::min(digits.size() + 1, inside.size()));
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), index);
    // An empty index, a sign or a stray blank is refused as well as an index beyond the arguments.
    if (error != std::errc() || end != digits.end() || index >= arguments.size()) return false;

    const std::size_t before = out.size();
    if (std::visit([&](auto value) { return AppendValue(out, value, format); }, arguments[index].value)) return true;
    // A format can fail halfway, after some of its output has been appended.
    out.resize(before);
    return false;
}

}  // namespace

void AppendFormatted(std::string& out, std::string_view pattern, std::span<const FormatArgument> arguments) {
    bool isSound = true;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const std::string_view rest = pattern.substr(at);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            ++at;
        } else if (rest[0] == '{' || rest[0] == '}') {
            const std::size_t end = rest.find('}');
            // Zero means that the text starts with a closing brace that nothing opened.
            if (end != 0 && end != rest.npos && AppendPlaceholder(out, rest.substr(1, end - 1), arguments)) {
                // Moves to the closing brace, and the loop steps past it. In "a{0}b", at goes from
                // 1 to 3 and then to 4.
                at += end;
                continue;
            }
            isSound = false;
        }
        out += rest[0];
    }
    if (!isSound) Log::Error("cannot fill the pattern \"{}\" from {} values", pattern, arguments.size());
}

}  // namespace quenvald
