#pragma once

#include "platform/core/handle.h"
#include "platform/scene/scene_object.h"

namespace quenvald {

// Tells every material where the hero is.
class SetShaderGlobals final : public Component {
public:
    Handle<SceneObject> playerTransform;

    void Started() override;
    void Update() override;
};

}  // namespace quenvald
