#pragma once

#include "platform/graphics/renderer.h"

namespace quenvald {

// The sky from the floor to the top of the screen, with the stars and the moon as bright as its material says. It is
// too far away to move with the camera.
class SkyRenderer final : public Renderer {
public:
    Sprite star;
    Sprite moon;

    void Draw(const DrawContext& context) override;

private:
    // The horizon as a share of the screen's height.
    void DrawNightLights(const DrawContext& context, float intensity, float horizon) const;
};

}  // namespace quenvald
