#pragma once

#include "platform/graphics/renderer.h"

namespace quenvald {

// Draws a small hit-point bar in the world: its track, the pale stretch that was just lost, and what is left.
class HpBarRenderer final : public Renderer {
public:
    static inline const Sprite Track = "enemies/bar_track";
    static inline const Sprite Fill = "enemies/bar_fill";

    Vec2 size{40, 9};
    // Shares of the whole, 0..1.
    float fill = 1;
    float flash = 1;

    void Draw(const DrawContext& context) override;
};

}  // namespace quenvald
