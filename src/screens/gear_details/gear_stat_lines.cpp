/*
 * Turns a stat's worth into an arrow, with none for Equal, and its value into text.
 */
#include "screens/gear_details/gear_stat_lines.h"

#include <cmath>

#include "progression/catalog/stat_data.h"

namespace quenvald {

void GearBaseStatInfoController::SetStatWorth(StatWorth worth) {
    upIcon->SetActive(worth == StatWorth::Better);
    downIcon->SetActive(worth == StatWorth::Worse);
}

std::string FormatStatValue(const StatTypeData& stat, float value) {
    if (value == 0) return "-";
    if (!stat.isPercentage) return Format("{0}", TruncateToInt(value));
    // As floats, 8% less 5% falls a hair short of 3%.
    constexpr float Hair = 0.001f;
    // The hair takes the value's sign because truncation goes towards zero: -2.9999 must give -3,
    // not -2.
    return Format("{0}%", TruncateToInt(value * 100 + std::copysign(Hair, value)));
}

}  // namespace quenvald
