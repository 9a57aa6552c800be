/*
 * Eases its object towards a target after the frame's updates, by a share of the remaining gap.
 */
#include "run/camera/damp_constraint.h"

#include "platform/scene/scene_object.h"
#include "run/time/game_time.h"

namespace quenvald {

void DampConstraint::Started() {
    // A target that is set after this point is followed with a zero offset.
    if (target) _offset = Object().Position() - target->Position();
    _initWorldRot = Object().Rotation();
}

void DampConstraint::LateUpdate() {
    if (!target) return;

    SceneObject& self = Object();
    // A delta of 0.02 at speed 5 closes a tenth of the gap, and the clamp stops a long frame from
    // overshooting.
    const float share = Clamp01(GameTime::DeltaTime() * lerpSpeed);
    self.SetPosition(Lerp(self.Position(), target->Position() + _offset, share));
    // From 350 to 10 degrees the difference of -340 becomes a turn of 20.
    const float shortestTurn = std::remainder(target->Rotation() - self.Rotation(), 360.0f);
    self.SetRotation(rotate ? self.Rotation() + shortestTurn * share : _initWorldRot);
}

}  // namespace quenvald
