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
    if (!localtime_r(&seconds, &local)) return utc;
    return utc + TimeSpan{local.tm_gmtoff * TimeSpan::TicksPerSecond};
}

DateTime Clock::UtcNow() {
    return App().devices.clock.UtcNow();
}

DateTime Clock::LocalNow() {
    return App().devices.clock.LocalNow();
}

}  // namespace quenvald
