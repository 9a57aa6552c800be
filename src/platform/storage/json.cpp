#include "platform/storage/json.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

namespace quenvald {
namespace {

bool LimitNesting(int depth, Json::parse_event_t /*event*/, Json& /*value*/) {
    if (depth > DeepestJsonNesting) throw std::length_error("nested too deeply");
    return true;
}

// The library's messages start with a code in brackets that means nothing to whoever edits the file.
std::string_view WithoutCode(std::string_view message) {
    const std::size_t end = message.find("] ");
    return message.starts_with('[') && end != std::string_view::npos ? message.substr(end + 2) : message;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    try {
        // The parser would take a zero byte for the end of the text and overlook the rest.
        if (text.find('\0') != std::string_view::npos) throw std::invalid_argument("holds a zero byte");
        return Json::parse(text, LimitNesting);
    } catch (const std::exception& fault) {
        if (error) *error = WithoutCode(fault.what());
        return std::nullopt;
    }
}

std::string DumpJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<int> JsonToInt(const Json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    const bool fits = value.is_number_unsigned() ? std::in_range<int>(value.get<std::uint64_t>())
                                                 : std::in_range<int>(value.get<std::int64_t>());
    return fits ? std::optional(value.get<int>()) : std::nullopt;
}

}  // namespace quenvald
