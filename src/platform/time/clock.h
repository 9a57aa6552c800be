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

// How long the device has been running, its sleep included. Nobody can set it, and it never goes back, so it measures
// what passes between two moments even when the game was in the background or the wall clock was changed.
class IElapsedClock {
public:
    virtual ~IElapsedClock() = default;
    virtual TimeSpan SinceBoot() const = 0;
};

// The operating system's clock since boot.
class BootClock final : public IElapsedClock {
public:
    TimeSpan SinceBoot() const override;
};

// An elapsed clock that moves only when it is told to, and only forward.
class SimulatedElapsedClock final : public IElapsedClock {
public:
    TimeSpan SinceBoot() const override { return elapsed; }

    void Advance(TimeSpan span) {
        if (span > TimeSpan{}) elapsed = elapsed + span;
    }

    TimeSpan elapsed;
};

// The running application's wall clock, and its device's elapsed one.
namespace Clock {

DateTime UtcNow();
DateTime LocalNow();
TimeSpan SinceBoot();

}  // namespace Clock

}  // namespace quenvald
