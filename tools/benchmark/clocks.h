#pragma once

#include <ctime>

namespace quenvald {

inline double MillisecondsOf(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// What a player waits. Every other busy program adds to it.
inline double WallMilliseconds() {
    return MillisecondsOf(CLOCK_MONOTONIC);
}

// The processor time of the game's own thread.
inline double ThreadMilliseconds() {
    return MillisecondsOf(CLOCK_THREAD_CPUTIME_ID);
}

// The same with the threads on which a software driver fills the pixels.
inline double ProcessMilliseconds() {
    return MillisecondsOf(CLOCK_PROCESS_CPUTIME_ID);
}

}  // namespace quenvald
