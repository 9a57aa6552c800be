#pragma once

#include "platform/time/date_time.h"

namespace quenvald {

// The device's wall clock. The player can set it to anything, also backwards.
class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime UtcNow() const = 0;
    virtual DateTime LocalNow() const = 0;
};

// The clock and the time zone of the operating system.
class SystemClock final : public IClock {
public:
    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
};

// A clock that shows what it is told to.
class SimulatedClock final : public IClock {
public:
    DateTime UtcNow() const override { return now; }
    DateTime LocalNow() const override { return now + zoneOffset; }

    void Advance(TimeSpan span) { now = now + span; }

    DateTime now = *DateTime::ParseIso("2027-01-15T12:00:00Z");
    TimeSpan zoneOffset;
};

// The running application's wall clock.
namespace Clock {

DateTime UtcNow();
DateTime LocalNow();

}  // namespace Clock

}  // namespace quenvald
