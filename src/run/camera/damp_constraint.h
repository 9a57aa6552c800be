#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace quenvald {

// Trails after a target on the fight's clock, at the offset that it started with.
class DampConstraint final : public Component {
public:
    Handle<SceneObject> target;
    float lerpSpeed = 1;
    // Whether it also turns with the target. Otherwise it keeps the turn that it started with.
    bool rotate = false;

    void Started() override;
    void LateUpdate() override;

private:
    Vec3 _offset{0};
    float _initWorldRot = 0;
};

}  // namespace quenvald
