/*
 * Converts between HTTP dates and DateTime: parsing rearranges the text into ISO form, then
 * formats the result again to compare it with the input.
 */
#include "platform/network/http_date.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

namespace quenvald {
namespace {

constexpr std::array<std::string_view, 7> Weekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> Months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

std::optional<DateTime> ParseHttpDate(std::string_view text) {
    constexpr std::string_view Shape = "www, dd MMM yyyy HH:mm:ss GMT";
    if (text.size() != Shape.size()) return std::nullopt;
    // The pattern's letters give each field's place: "MMM" stands at 8, so three characters are
    // taken from there.
    const auto field = [&](std::string_view letters) { return text.substr(Shape.find(letters), letters.size()); };

    // "Nov" is at index 10 and gives 11. An unknown name gives 13, which is no month in an ISO
    // date.
    const auto month = std::ranges::find(Months, field("MMM")) - Months.begin() + 1;
    // "Sun, 06 Nov 1994 08:49:37 GMT" becomes "1994-11-06T08:49:37Z".
    const std::optional<DateTime> time =
        DateTime::ParseIso(fmt::format("{}-{:02}-{}T{}Z", field("yyyy"), month, field("dd"), field("HH:mm:ss")));
    // Printing it again checks all the rest: the punctuation, the zone and the day of the week.
    return time && FormatHttpDate(*time) == text ? time : std::nullopt;
}

std::string FormatHttpDate(DateTime time) {
    const CalendarTime date = time.Calendar();
    return fmt::format("{}, {:02} {} {} GMT", Weekdays.at(time.DayOfWeek()), date.day, Months.at(date.month - 1),
                       time.Format("yyyy HH:mm:ss"));
}

}  // namespace quenvald
