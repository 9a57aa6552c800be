/*
 * In each fixed step, gravity and drag change the velocity and the velocity moves the object,
 * until Sleep stops both.
 */
#include "platform/physics/rigid_body.h"

#include "platform/scene/scene_object.h"
#include "platform/time/time.h"

namespace quenvald {

void RigidBody::SetVelocity(Vec2 velocity) {
    _velocity = velocity;
    WakeUp();
}

void RigidBody::Sleep() {
    _velocity = Vec2(0);
    _sleeping = true;
}

void RigidBody::FixedUpdate() {
    if (_sleeping) return;
    _velocity.y -= gravity * FixedStep;
    _velocity /= 1 + drag * FixedStep;

    Vec3 position = Object().Position() + Vec3(_velocity * FixedStep, 0);
    if (floor && position.y < *floor) {
        position.y = *floor;
        // Only a falling body bounces: (4, -6) at a bounciness of 0.5 becomes (2, 3).
        if (_velocity.y < 0) _velocity *= Vec2(bounciness, -bounciness);
    }
    Object().SetPosition(position);
}

}  // namespace quenvald
