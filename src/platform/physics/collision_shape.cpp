/*
 * Tests two shapes for overlap, choosing the circle test if either is a circle and the separating
 * axis test for two boxes.
 */
#include "platform/physics/collision_shape.h"

namespace quenvald {
namespace {

// A box of no size counts as a circle too, with its radius of 0.
bool IsCircle(const CollisionShape& shape) {
    return shape.halfSize == Vec2(0);
}

bool CircleOverlaps(const CollisionShape& circle, const CollisionShape& other) {
    const Vec2 apart = circle.centre - other.centre;
    // Measured along the other shape's own axes, and 0 where the centre lies within its extent. A
    // circle of radius 1 at (4, 0) is 1 away from an unturned box of half size (3, 2) at the
    // origin, so they just meet.
    const Vec2 gap{std::max(std::abs(glm::dot(apart, other.across)) - other.halfSize.x, 0.0f),
                   std::max(std::abs(glm::dot(apart, other.Up())) - other.halfSize.y, 0.0f)};
    const float reach = circle.radius + other.radius;
    return glm::dot(gap, gap) <= reach * reach;
}

// Two boxes are apart exactly when there is a gap between them along one of their four sides.
bool BoxesOverlap(const CollisionShape& a, const CollisionShape& b) {
    const auto meetAlong = [&](Vec2 axis) {
        return std::abs(glm::dot(b.centre - a.centre, axis)) <= a.Reach(axis) + b.Reach(axis);
    };
    return meetAlong(a.across) && meetAlong(a.Up()) && meetAlong(b.across) && meetAlong(b.Up());
}

}  // namespace

bool CollisionShape::Overlaps(const CollisionShape& other) const {
    if (IsCircle(*this)) return CircleOverlaps(*this, other);
    if (IsCircle(other)) return CircleOverlaps(other, *this);
    return BoxesOverlap(*this, other);
}

}  // namespace quenvald
