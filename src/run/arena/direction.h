#pragma once

#include "platform/core/math.h"

namespace quenvald::Direction {

// -1 or 1.
int PickRandomSingleDirection();
// Each component is -1 or 1.
Vec2 PickRandomDirection();
// The unit vector of an angle in degrees, where 0 is straight up and a positive angle turns left.
Vec3 GetDirection(float angle);

}  // namespace quenvald::Direction
