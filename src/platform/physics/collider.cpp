/*
 * Ties colliders to the physics as they are enabled, disabled and destroyed, and works out their
 * world shapes afresh from the object's transform on each call.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics.h"
#include "platform/scene/scene_object.h"

namespace quenvald {

int Collider::Layer() const {
    return Object().layer;
}

void Collider::Enabled() {
    ThePhysics().Admit(*this);
}

void Collider::Disabled() {
    _seat.Leave();
}

void Collider::Destroyed() {
    ThePhysics().Forget(*this);
}

CollisionShape CircleCollider::WorldShape() const {
    const Affine& toWorld = Object().ToWorld();
    // The root is taken once, of the larger squared length: axes 3 and 2 long give 3.
    const float scale =
        std::sqrt(std::max(glm::dot(toWorld.xAxis, toWorld.xAxis), glm::dot(toWorld.yAxis, toWorld.yAxis)));
    return {.centre = toWorld.MapPoint(offset), .radius = radius * scale};
}

CollisionShape BoxCollider::WorldShape() const {
    const Affine& toWorld = Object().ToWorld();
    const Vec2 scale{glm::length(toWorld.xAxis), glm::length(toWorld.yAxis)};
    // An object scaled to zero width has no direction left, and dividing by its length would give
    // NaN.
    return {.centre = toWorld.MapPoint(offset),
            .halfSize = size * scale / 2.0f,
            .across = scale.x > 0 ? toWorld.xAxis / scale.x : Vec2(1, 0)};
}

}  // namespace quenvald
