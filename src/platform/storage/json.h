#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace quenvald {

// Objects keep their keys in the order in which they were written. Whoever looks inside a value also includes
// <nlohmann/json.hpp>, which is slow to compile and so stays out of headers.
using Json = nlohmann::ordered_json;

// Copying, comparing and printing a value all recurse, so text that nests deeper than this is refused.
inline constexpr int DeepestJsonNesting = 64;

// Safe on any bytes. Answers nothing for text that is not JSON, and then says in `error` what is wrong and where.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

// Compact, on one line. Bytes that are not UTF-8 become replacement characters.
std::string DumpJson(const Json& value);

// The value of a whole number that fits an int, and nothing for any other.
std::optional<int> JsonToInt(const Json& value);

}  // namespace quenvald
