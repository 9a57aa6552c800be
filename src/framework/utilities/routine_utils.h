#pragma once

#include <functional>

#include "platform/scene/component.h"

// Delayed callbacks that run as routines of an owner: they never come once it is deactivated or destroyed.
namespace quenvald::RoutineUtils {

// Calls back at the end of a frame, 1 being this one. For 0 or less it calls back before it returns.
void WaitForFrames(int frameCount, std::function<void()> callback, Component& owner);
// In scaled time, and no earlier than the next frame.
void WaitForTime(float time, std::function<void()> callback, Component& owner);

}  // namespace quenvald::RoutineUtils
