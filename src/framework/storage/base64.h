#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Bytes as text, in the standard alphabet and padded with "=".
namespace quenvald::Base64 {

std::string Encode(std::span<const std::uint8_t> bytes);
// Nothing for a text that is not Base64.
std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

}  // namespace quenvald::Base64
