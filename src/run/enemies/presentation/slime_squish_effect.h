#pragma once

#include "platform/scene/component.h"

namespace quenvald {

class Material;
class Renderer;

// Flattens a slime when it lands. The body's material holds how hard it is pressed, and the whole rig, eyes and all,
// follows that like jelly on a spring.
class SlimeSquishEffect final : public Component {
public:
    Renderer* slimeBody = nullptr;
    // Scaled about the slime's foot.
    SceneObject* jelly = nullptr;
    float squishImpactDuration = 0;
    bool doSquish = false;

    void DoGroundSquish();

    void Created() override;
    void Enabled() override;
    void LateUpdate() override;

private:
    Routine Squish();

    Material* _material = nullptr;
    float _flatness = 0;
    float _flatteningSpeed = 0;
};

}  // namespace quenvald
