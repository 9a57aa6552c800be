/*
 * Checks Format, which fills numbered placeholders from its arguments and applies format codes to
 * numbers and time spans. Most tests hand ExpectTexts pairs of finished and expected text, so a
 * failure shows both strings. The last test covers malformed placeholders, which stay in the text
 * and are logged.
 */
#include "platform/text/format.h"

#include <limits>
#include <utility>

#include <gtest/gtest.h>

#include "support/log_watch.h"

namespace quenvald {
namespace {

void ExpectTexts(std::initializer_list<std::pair<std::string, std::string_view>> cases) {
    for (const auto& [formatted, expected] : cases) {
        EXPECT_EQ(formatted, expected);
    }
}

TEST(Format, FillsPlaceholdersInAnyOrder) {
    // Inserted text is not searched again, so the argument "{1}" comes out as it is. Surplus
    // arguments are ignored, and doubled braces give single ones: {{{0}}} with 7 becomes {7}.
    ExpectTexts({
        {Format("<sprite name={0}>{1}/{2}", std::string("soft"), 5, 40u), "<sprite name=soft>5/40"},
        {Format("{1} {0} {1}", "{1}", true, "spare"), "True {1} True"},
        {Format("{{{0}}} {{0}}", 7), "{7} {0}"},
        {Format("100%"), "100%"},
    });
}

TEST(Format, WritesNumbers) {
    // Halves round away from zero, so 2.5 gives 3, and -0.4 gives 0 without a minus sign. The
    // float nearest to 2.675 lies slightly below it, yet 2.68 is expected, so rounding must follow
    // the short decimal form and not the exact binary value.
    ExpectTexts({
        {Format("{0} {1} {2} {3}", 0.1f, 15.0f, -2.5, 1e7f), "0.1 15 -2.5 10000000"},
        {Format("{0:0}:{1:00}:{2:00}", 3, 7, 109), "3:07:109"},
        {Format("{0:00} {0:D3}", -5), "-05 -005"},
        {Format("{0:N0} {1:N0} {2:N0} {3:#,0}", 0, 999, 2480, -1234567), "0 999 2,480 -1,234,567"},
        {Format("{0:0} {1:0} {2:N0} {3:0}", 2.5f, -0.4f, 999.5f, 0.5), "3 0 1,000 1"},
        {Format("{0:F2} {0:0.#} {1:0.##} {1:F1}", 2.675f, 3), "2.68 2.7 3 3.0"},
        {Format("{0:P0} {1:0.#%} {2:0%}", 0.07f, 0.1234, 2), "7% 12.3% 200%"},
        {Format("{0}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {Format("{0:00}", std::numeric_limits<float>::quiet_NaN()), "NaN"},
    });
}

TEST(Format, WritesTheComponentsOfATimeSpan) {
    const TimeSpan span = TimeSpan::FromSeconds(26 * 3600 + 7 * 60 + 9.9);
    // The 9.9 seconds are cut to 9, not rounded. A negative span shows its sign when written
    // whole, but a single component such as %s comes without it.
    ExpectTexts({
        {Format("{0:%d}D {0:%h}H {0:%m}M {0:%s}S", span), "1D 2H 7M 9S"},
        {Format("{0:mm\\:ss} {0}", span), "07:09 1.02:07:09"},
        {Format("{0} {0:%s}", TimeSpan::FromSeconds(-61)), "-00:01:01 1"},
    });
}

TEST(Format, LeavesABadPlaceholderAsItIsAndSaysSo) {
    for (const char* bad :
         {"{", "}", "{}", "{2}", "{-1}", "{x}", "{0", "{0:Q}", "{0:N99999}", "{1:hhx}", "{99999999999999999999999}"}) {
        LogWatch log;
        // The good placeholder in front is still filled, so one fault does not spoil the rest, and
        // it is logged just once.
        EXPECT_EQ(Format(std::string("{0} ") + bad, 4, TimeSpan{}), std::string("4 ") + bad);
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << bad;
    }
}

}  // namespace
}  // namespace quenvald
