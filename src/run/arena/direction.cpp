/*
 * Provides random and angled directions in the plane of the fight.
 */
#include "run/arena/direction.h"

#include "platform/core/random.h"

namespace quenvald {

int Direction::PickRandomSingleDirection() {
    return Random::Range(0, 2) == 0 ? -1 : 1;
}

Vec2 Direction::PickRandomDirection() {
    const int x = PickRandomSingleDirection();
    return {x, PickRandomSingleDirection()};
}

Vec3 Direction::GetDirection(float angle) {
    // The minus makes positive angles turn left: 90 gives (-1, 0, 0).
    return {-std::sin(Radians(angle)), std::cos(Radians(angle)), 0};
}

}  // namespace quenvald
