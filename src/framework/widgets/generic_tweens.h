#pragma once

#include "platform/scene/scene_object.h"

namespace quenvald {

// A springy punch of an object's scale, for layouts to bind to a signal.
class GenericTweens final : public Component {
public:
    // Its own object, unless set.
    Handle<SceneObject> target;
    float intensity = 0.2f;
    float duration = 0.2f;
    int vibrato = 5;
    float elasticity = 0.5f;

    // Does nothing while the target has a tween running.
    void TweenPunchScale();
    void DelayedPunchScale(float delay);
};

}  // namespace quenvald
