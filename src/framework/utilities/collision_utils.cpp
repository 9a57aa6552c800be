/*
 * Finds the offset that separates two overlapping boxes, from their positions alone in PushOut and
 * from the last move in StepBack.
 */
#include "framework/utilities/collision_utils.h"

#include <cmath>

namespace quenvald::CollisionUtils {

std::optional<Vec2> PushOut(const Rect& box, const Rect& obstacle) {
    if (!box.Overlaps(obstacle)) return std::nullopt;

    // Measured to the obstacle's edges, so that a box which lies wholly inside gets out too.
    const Vec2 forwards = obstacle.max - box.min;
    const Vec2 backwards = obstacle.min - box.max;
    // Backwards is negative, hence the sign change. A box from 0 to 10 and an obstacle from 8 to
    // 20 give 20 and -2, so x is -2.
    const float x = forwards.x < -backwards.x ? forwards.x : backwards.x;
    const float y = forwards.y < -backwards.y ? forwards.y : backwards.y;
    return std::abs(x) < std::abs(y) ? Vec2{x, 0} : Vec2{0, y};
}

std::optional<Vec2> StepBack(const Rect& box, const Rect& obstacle, Vec2 velocity) {
    if (!box.Overlaps(obstacle)) return std::nullopt;

    // The smallest step that clears wins: with a velocity of 32 and an overlap of 3 along x, step
    // 3 returns -3.
    for (int step = 1; step < BackwardSteps; ++step) {
        const Vec2 offset = -velocity * (static_cast<float>(step) / BackwardSteps);
        if (!Rect{box.min + offset, box.max + offset}.Overlaps(obstacle)) return offset;
    }
    return -velocity;
}

}  // namespace quenvald::CollisionUtils
