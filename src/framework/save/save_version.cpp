/*
 * Reads a version from dotted text and writes it back. Parse takes one part per field, so anything
 * after the third is never looked at.
 */
#include "framework/save/save_version.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

namespace quenvald {

SaveVersion SaveVersion::Parse(std::string_view text) {
    SaveVersion version;
    std::string_view rest = text;
    for (int* number : {&version.Major, &version.Minor, &version.Revision}) {
        const std::string_view part = rest.substr(0, rest.find('.'));
        const char* end = part.data() + part.size();
        const std::from_chars_result result = std::from_chars(part.data(), end, *number);
        // Checking the end refuses a part such as "3b", which from_chars alone would read as 3.
        if (result.ec != std::errc() || result.ptr != end) {
            throw std::invalid_argument(fmt::format("\"{}\" is not a version of three numbers", text));
        }
        // The last part has no dot behind it, hence the cap: "1.2" leaves an empty rest, and the
        // third part then fails to parse.
        rest.remove_prefix(std::min(part.size() + 1, rest.size()));
    }
    return version;
}

std::string SaveVersion::ToString() const {
    return fmt::format("{}.{}.{}", Major, Minor, Revision);
}

}  // namespace quenvald
