#pragma once

#include <cstdint>

#include "platform/physics/collision_shape.h"
#include "platform/scene/component.h"

namespace quenvald {

// A trigger area that follows its object's position, turn and scale, on its object's layer. It pushes nothing: when
// two colliders meet or part, the components of both objects hear TriggerEntered or TriggerExited (see Physics).
class Collider : public Component {
public:
    // From the object's origin to the centre, in the object's own units.
    Vec2 offset{0};

    // These are up to date at any time, also while the object is inactive.
    virtual CollisionShape WorldShape() const = 0;
    Rect Bounds() const { return WorldShape().Bounds(); }
    Vec2 WorldSize() const { return WorldShape().Extents() * 2.0f; }

    int Layer() const;

    void Enabled() final;
    void Disabled() final;
    void Destroyed() final;

private:
    friend class Physics;

    Roster<Collider>::Seat _seat;
    // A higher number each time that it is switched on, so a pooled object never inherits a contact.
    std::uint64_t _activation = 0;
    int _contactCount = 0;
};

// On an unevenly scaled object it stays a circle, by the larger scale.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float localRadius) : radius(localRadius) {}

    float radius;

    CollisionShape WorldShape() const override;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 localSize) : size(localSize) {}

    Vec2 size;

    CollisionShape WorldShape() const override;
};

}  // namespace quenvald
