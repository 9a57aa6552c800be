/*
 * Cuts an amount's decimal text to its first three digits, places the point and adds the suffix.
 */
#include "progression/views/short_amount.h"

#include <string_view>

namespace quenvald {

std::string ShortAmount(int amount) {
    constexpr std::string_view Suffixes = "KMB";
    constexpr std::size_t Figures = 3;

    const std::string sign = amount < 0 ? "-" : "";
    // Cutting the sign from the text also works for the smallest int, whose negation would
    // overflow.
    const std::string digits = std::to_string(amount).substr(sign.size());
    const std::size_t thousands = (digits.size() - 1) / 3;
    if (thousands == 0) return sign + digits;

    std::string figures = digits.substr(0, Figures);
    // 12345 has five digits and one group of thousands, so whole is 2 and "123" becomes "12.3K".
    const std::size_t whole = digits.size() - 3 * thousands;
    if (whole < Figures) figures.insert(whole, ".");
    return sign + figures + Suffixes[thousands - 1];
}

}  // namespace quenvald
