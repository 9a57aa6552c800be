#pragma once

#include <optional>

#include "platform/core/math.h"

// Overlap tests for upright boxes that have no colliders. Each answers how far the first box must move to be clear of
// the second, and nothing when they do not overlap. Boxes that only touch do not overlap.
namespace quenvald::CollisionUtils {

inline constexpr int BackwardSteps = 32;

// The shortest way out, along one axis.
std::optional<Vec2> PushOut(const Rect& box, const Rect& obstacle);

// The way out by which the box came: back along its last move, in BackwardSteps equal steps. A box that overlapped
// before that move too is sent all the way back.
std::optional<Vec2> StepBack(const Rect& box, const Rect& obstacle, Vec2 velocity);

}  // namespace quenvald::CollisionUtils
