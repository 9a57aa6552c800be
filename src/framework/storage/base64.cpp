/*
 * Converts between bytes and Base64 text through a bit buffer. New bits are shifted in at the low
 * end, and `pending` counts those not yet written out. Bits already written stay above them, where
 * the modulo in Encode and the cast in Decode cut them off.
 */
#include "framework/storage/base64.h"

namespace quenvald::Base64 {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int BitsPerDigit = 6;
constexpr int BitsPerByte = 8;
constexpr std::size_t DigitsPerGroup = 4;
constexpr int MostPadding = 2;

}  // namespace

std::string Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int pending = 0;
    for (const std::uint8_t byte : bytes) {
        bits = bits << BitsPerByte | byte;
        pending += BitsPerByte;
        while (pending >= BitsPerDigit) {
            pending -= BitsPerDigit;
            text += Alphabet[(bits >> pending) % Alphabet.size()];
        }
    }
    // The 2 or 4 bits left over are filled up with zeros on the right. The single byte 3 gives "A"
    // and leaves binary 11, which becomes 48, or "w"; padding makes it "Aw==".
    if (pending > 0) text += Alphabet[(bits << (BitsPerDigit - pending)) % Alphabet.size()];
    while (text.size() % DigitsPerGroup != 0) {
        text += '=';
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Decode(std::string_view text) {
    if (text.size() % DigitsPerGroup != 0) return std::nullopt;
    // A third "=" stays in the text and fails the alphabet lookup below.
    for (int padding = 0; padding < MostPadding && text.ends_with('='); ++padding) {
        text.remove_suffix(1);
    }

    std::vector<std::uint8_t> bytes;
    std::uint32_t bits = 0;
    int pending = 0;
    for (const char digit : text) {
        const std::size_t value = Alphabet.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << BitsPerDigit | static_cast<std::uint32_t>(value);
        pending += BitsPerDigit;
        if (pending >= BitsPerByte) {
            pending -= BitsPerByte;
            bytes.push_back(static_cast<std::uint8_t>(bits >> pending));
        }
    }
    return bytes;
}

}  // namespace quenvald::Base64
