#pragma once

#include <string>
#include <string_view>

namespace quenvald {

inline constexpr char32_t ReplacementCharacter = 0xfffd;

// Takes the first character off a text that is not empty. A byte that begins no sound sequence is taken alone and
// gives the replacement character.
char32_t TakeCharacter(std::string_view& text);

void AppendCharacter(std::string& out, char32_t character);

}  // namespace quenvald
