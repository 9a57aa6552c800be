#pragma once

#include "platform/core/math.h"

namespace quenvald {

// Where a collider is in the world: a circle, which has only a radius, or a turned box, which has none.
struct CollisionShape {
    Vec2 centre{0};
    float radius = 0;
    Vec2 halfSize{0};
    // The unit vector along the box's width.
    Vec2 across{1, 0};

    Vec2 Up() const { return {-across.y, across.x}; }

    // How far it reaches from its centre along a unit vector.
    float Reach(Vec2 direction) const {
        return radius + halfSize.x * std::abs(glm::dot(across, direction)) +
               halfSize.y * std::abs(glm::dot(Up(), direction));
    }

    Vec2 Extents() const { return {Reach({1, 0}), Reach({0, 1})}; }

    Rect Bounds() const {
        const Vec2 extents = Extents();
        return {centre - extents, centre + extents};
    }

    // Shapes that only just meet count as overlapping.
    bool Overlaps(const CollisionShape& other) const;
};

}  // namespace quenvald
