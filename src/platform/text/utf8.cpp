/*
 * Decodes and encodes UTF-8 one character at a time, both ways by the same table of lowest
 * characters for each length.
 */
#include "platform/text/utf8.h"

#include <array>
#include <bit>

namespace quenvald {
namespace {

// The lowest character that takes a sequence of each length.
constexpr std::array<char32_t, 5> LowestOfLength{0, 0, 0x80, 0x800, 0x10000};

constexpr bool IsCharacter(char32_t code) {
    return code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
}

}  // namespace

// The text must not be empty. Malformed input costs only its first byte, so reading resumes at the
// very next one.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xe2 has three. A single one marks a continuation
    // byte, which cannot start a character.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    if (length == 1 || length >= LowestOfLength.size() || text.size() < length - 1) return ReplacementCharacter;

    char32_t code = lead & (0x7fu >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xc0) != 0x80) return ReplacementCharacter;
        code = code << 6 | (byte & 0x3f);
    }
    // Refuses overlong forms, such as 0xc0 0x80 for zero, and surrogates.
    if (code < LowestOfLength[length] || !IsCharacter(code)) return ReplacementCharacter;
    text.remove_prefix(length - 1);
    return code;
}

void AppendCharacter(std::string& out, char32_t character) {
    int length = LowestOfLength.size() - 1;
    while (character < LowestOfLength[length]) {
        --length;
    }
    // For three bytes the shift gives 0x1fe0, of which the cast keeps 0xe0.
    const unsigned marker = length == 1 ? 0 : 0xff00u >> length;
    out += static_cast<char>(marker | character >> (6 * (length - 1)));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
        out += static_cast<char>(0x80 | ((character >> shift) & 0x3f));
    }
}

}  // namespace quenvald
