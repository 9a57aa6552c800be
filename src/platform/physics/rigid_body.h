#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace quenvald {

// Lets its object fly and fall in the fixed steps, as a dropped coin does. It knows nothing of colliders: all that it
// can bounce on is a level floor.
class RigidBody final : public Component {
public:
    // Downwards, in world units a second squared.
    float gravity = 0;
    // How quickly it slows down: at 1 it keeps about a third of its speed after a second.
    float drag = 0;
    // The height below which the object's origin cannot sink.
    std::optional<float> floor;
    // The share of its speed that a bounce keeps, upwards and sideways.
    float bounciness = 0.5f;

    Vec2 Velocity() const { return _velocity; }
    // Also wakes it.
    void SetVelocity(Vec2 velocity);

    // Stops it where it is, in mid-air too, and leaves the object's position to others until it is woken.
    void Sleep();
    void WakeUp() { _sleeping = false; }

    void FixedUpdate() override;

private:
    Vec2 _velocity{0};
    bool _sleeping = false;
};

}  // namespace quenvald
