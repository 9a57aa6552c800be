/*
 * Reads the operating system's clocks and converts them to 100 ns ticks. The functions in Clock
 * instead ask the devices that the running application holds, so they need a running application.
 */
#include "platform/time/clock.h"

#include <chrono>
#include <ctime>

#include "platform/app/application.h"

namespace quenvald {

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count()};
}

DateTime SystemClock::LocalNow() const {
    const DateTime utc = UtcNow();
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).ticks / TimeSpan::TicksPerSecond;
    std::tm local{};
    // When the zone can't be looked up, local time falls back to UTC.
    if (!localtime_r(&seconds, &local)) return utc;
    // The offset counts seconds east of UTC, daylight saving included, so 3600 adds one hour.
    return utc + TimeSpan{local.tm_gmtoff * TimeSpan::TicksPerSecond};
}

TimeSpan BootClock::SinceBoot() const {
#ifdef CLOCK_BOOTTIME
    // The steady clock stops while the machine sleeps, and a game in the background sleeps with it.
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        return {now.tv_sec * TimeSpan::TicksPerSecond + now.tv_nsec / 100};
    }
#endif
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    // Reached where there is no boot time clock or where reading it failed.
    return {std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count()};
}

DateTime Clock::UtcNow() {
    return App().devices.clock.UtcNow();
}

DateTime Clock::LocalNow() {
    return App().devices.clock.LocalNow();
}

TimeSpan Clock::SinceBoot() {
    return App().devices.elapsedClock.SinceBoot();
}

}  // namespace quenvald
