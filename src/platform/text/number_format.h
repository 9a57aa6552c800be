#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quenvald {

// Writes a number in the format of a placeholder; see Format. Halves round away from zero, as they do on paper.
// Answers false, having written nothing, for a format that it does not know.
bool AppendNumber(std::string& out, std::int64_t number, std::string_view format);
bool AppendNumber(std::string& out, float number, std::string_view format);
bool AppendNumber(std::string& out, double number, std::string_view format);

}  // namespace quenvald
