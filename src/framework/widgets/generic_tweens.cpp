/*
 * Punches the target's scale at once or after a delay.
 */
#include "framework/widgets/generic_tweens.h"

#include "platform/tween/tween.h"

namespace quenvald {

void GenericTweens::TweenPunchScale() {
    if (!target) target = Object();
    if (!IsTweening(*target)) PunchScale(*target, Vec3(intensity), duration, vibrato, elasticity);
}

void GenericTweens::DelayedPunchScale(float delay) {
    // Whether a tween is running is checked when the delay ends, not when it starts.
    CallAfter(delay, [this] { TweenPunchScale(); });
}

}  // namespace quenvald
