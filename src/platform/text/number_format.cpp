/*
 * Turns a number into text by way of its written digits. The format is parsed into a NumberPattern
 * first, so an unknown one is refused before anything reaches the output. std::to_chars then
 * writes the shortest digits that identify the value, and Decimal shifts, rounds and pads them as
 * characters. The percent shift has to come before the rounding, and the rounding before the
 * output.
 */
#include "platform/text/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace quenvald {
namespace {

// Serves both as the buffer's size and as the limit on decimals for an empty format. The longest
// finite double in fixed notation takes under 330 characters, so the buffer holds it and no
// decimal is rounded away.
constexpr std::size_t AnyNumberOfDigits = 400;
constexpr std::size_t MaxPrecision = 20;

struct NumberPattern {
    std::size_t minWholeDigits = 1;
    std::size_t minDecimals = 0;
    std::size_t maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
};

// A letter and a precision: "N0", "F2", "P1", "D3".
std::optional<NumberPattern> ParseLetterPattern(std::string_view format) {
    // What a letter means without a precision: "D" asks for one whole digit, "N", "F" and "P" for
    // two decimals.
    std::size_t precision = format[0] == 'D' ? 1 : 2;
    if (format.size() > 1) {
        const auto [end, error] = std::from_chars(format.begin() + 1, format.end(), precision);
        // The check on `end` refuses trailing characters, as in "F2x".
        if (error != std::errc() || end != format.end() || precision > MaxPrecision) return std::nullopt;
    }
    // The decimals stay at zero, so a fraction is rounded to a whole number here. "D0" still shows
    // one digit.
    if (format[0] == 'D') return NumberPattern{.minWholeDigits = std::max<std::size_t>(precision, 1)};
    return NumberPattern{
        .minDecimals = precision, .maxDecimals = precision, .grouped = format[0] != 'F', .percent = format[0] == 'P'};
}

// A picture of the digits, 0 for one that always shows and # for one that may: "00", "0.##", "#,0", "0%".
std::optional<NumberPattern> ParsePicturePattern(std::string_view format) {
    const bool percent = format.ends_with('%');
    if (percent) format.remove_suffix(1);
    const std::string_view whole = format.substr(0, format.find('.'));
    // Without a point `whole` is the entire format, and the minimum keeps substr within its range,
    // leaving no decimals. A second point lands in this part and is refused below.
    const std::string_view decimals = format.substr(std::min(whole.size() + 1, format.size()));
    if (whole.find_first_not_of("0#,") != whole.npos || decimals.find_first_not_of("0#") != decimals.npos) {
        return std::nullopt;
    }
    const auto zeros = [](std::string_view part) { return static_cast<std::size_t>(std::ranges::count(part, '0')); };
    // Only the presence of a comma counts, not its place: "0,000" asks for four digits grouped by
    // thousands, so 5 becomes "0,005".
    return NumberPattern{.minWholeDigits = std::max<std::size_t>(zeros(whole), 1),
                         .minDecimals = zeros(decimals),
                         .maxDecimals = decimals.size(),
                         .grouped = whole.find(',') != whole.npos,
                         .percent = percent};
}

std::optional<NumberPattern> ParsePattern(std::string_view format) {
    if (format.empty()) return NumberPattern{.maxDecimals = AnyNumberOfDigits};
    return format.find_first_of("NFPD") == 0 ? ParseLetterPattern(format) : ParsePicturePattern(format);
}

// A number as the digits that it is written with. Rounding these, and not the binary value, takes 2.675 to 2.68.
class Decimal final {
public:
    // Keeps the sign apart and takes out the point, remembering how many digits stood before it:
    // "-12.5" becomes "125" with the point at 2. Without a point, the erase at the end removes
    // nothing.
    explicit Decimal(std::string_view written) : _negative(written.starts_with('-')) {
        if (_negative) written.remove_prefix(1);
        _point = std::min(written.find('.'), written.size());
        _digits = written;
        _digits.erase(_point, 1);
    }

    // Moves the point rather than calculating: 0.5 is "05" with the point at 1, then "050" with
    // the point at 3. The leading zero is skipped on output.
    void MultiplyByHundred() {
        _point += 2;
        _digits.resize(std::max(_digits.size(), _point), '0');
    }

    void Round(std::size_t decimals) {
        const std::size_t kept = _point + decimals;
        if (kept >= _digits.size()) return;
        // The first dropped digit decides alone. As the sign is kept apart, halves move away from
        // zero for negative numbers too.
        bool carry = _digits[kept] >= '5';
        _digits.resize(kept);
        // The carry runs left through nines and stops at the first other digit.
        for (auto digit = _digits.rbegin(); carry && digit != _digits.rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
        if (!carry) return;
        // The carry ran off the front: 9.99 with one decimal goes from "99" to "00", then to "100"
        // with the point at 2, which is 10.0.
        _digits.insert(0, 1, '1');
        ++_point;
    }

    void AppendTo(std::string& out, const NumberPattern& pattern) const {
        const std::size_t first = _digits.find_first_not_of('0');
        // Tested after rounding, so that -0.004 with two decimals gives "0.00" and not "-0.00".
        if (_negative && first != _digits.npos) out += '-';

        const std::size_t wholeDigits = std::max(_point - std::min(first, _point), pattern.minWholeDigits);
        // Places count down to 1 for the units, and those beyond the stored digits are padded with
        // zeros. A comma follows places 4, 7 and so on, as in 1,234,567.
        for (std::size_t place = wholeDigits; place > 0; --place) {
            out += place > _point ? '0' : _digits[_point - place];
            if (pattern.grouped && place > 1 && place % 3 == 1) out += ',';
        }

        std::string_view decimals = std::string_view(_digits).substr(_point);
        // Trailing zeros go first and the required ones come back below: 2.50 gives "2.5" for
        // "0.##" and "2.50" for "F2".
        decimals = decimals.substr(0, decimals.find_last_not_of('0') + 1);
        if (!decimals.empty() || pattern.minDecimals > 0) out += '.';
        out += decimals;
        if (decimals.size() < pattern.minDecimals) out.append(pattern.minDecimals - decimals.size(), '0');
    }

private:
    bool _negative;
    std::size_t _point = 0;
    std::string _digits;
};

// `notation` is empty for integers, whose std::to_chars takes no such argument. Floating-point
// callers pass fixed, because Decimal cannot read an exponent.
template <class Number, class... Notation>
bool Append(std::string& out, std::string_view format, Number number, Notation... notation) {
    const std::optional<NumberPattern> pattern = ParsePattern(format);
    if (!pattern) return false;
    if (!std::isfinite(number)) {
        out += std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
        return true;
    }

    std::array<char, AnyNumberOfDigits> buffer{};
    Decimal decimal({buffer.data(), std::to_chars(buffer.begin(), buffer.end(), number, notation...).ptr});
    if (pattern->percent) decimal.MultiplyByHundred();
    decimal.Round(pattern->maxDecimals);
    decimal.AppendTo(out, *pattern);
    if (pattern->percent) out += '%';
    return true;
}

}  // namespace

bool AppendNumber(std::string& out, std::int64_t number, std::string_view format) {
    return Append(out, format, number);
}

// Stays a float up to std::to_chars, so 0.1f is written as 0.1 and not with the extra digits of
// its value as a double.
bool AppendNumber(std::string& out, float number, std::string_view format) {
    return Append(out, format, number, std::chars_format::fixed);
}

bool AppendNumber(std::string& out, double number, std::string_view format) {
    return Append(out, format, number, std::chars_format::fixed);
}

}  // namespace quenvald
