/*
 * Delays a callback by starting a coroutine on the owner, which waits and then calls it.
 */
#include "framework/utilities/routine_utils.h"

#include <utility>

namespace quenvald::RoutineUtils {
namespace {

// The callback is taken by value so that the coroutine holds its own; a reference could dangle
// after the first wait.
Routine CallAfterFrames(int frameCount, std::function<void()> callback) {
    for (int frame = 0; frame < frameCount; ++frame) {
        co_await EndOfFrame;
    }
    callback();
}

Routine CallAfterTime(float time, std::function<void()> callback) {
    co_await Seconds(time);
    callback();
}

}  // namespace

void WaitForFrames(int frameCount, std::function<void()> callback, Component& owner) {
    if (frameCount <= 0) {
        callback();
    } else {
        owner.StartRoutine(CallAfterFrames(frameCount, std::move(callback)));
    }
}

// Even a time of 0 goes through a routine, unlike a frame count of 0.
void WaitForTime(float time, std::function<void()> callback, Component& owner) {
    owner.StartRoutine(CallAfterTime(time, std::move(callback)));
}

}  // namespace quenvald::RoutineUtils
