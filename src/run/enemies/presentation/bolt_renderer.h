#pragma once

#include <vector>

#include "platform/effects/ribbon_renderer.h"

namespace quenvald {

// Draws any number of short-lived, jagged bolts of lightning between points of the world.
class BoltRenderer final : public RibbonRenderer {
public:
    BoltRenderer();

    // Beyond a screenful, more would not show, and are left out.
    void Strike(Vec2 from, Vec2 to);

    void LateUpdate() override;
    void Draw(const DrawContext& context) override;

private:
    struct Bolt {
        Vec2 from;
        Vec2 to;
        std::uint64_t seed;
        float age = 0;
    };

    void Paint(const DrawContext& context, const Bolt& bolt, float width, Color color);

    std::vector<Bolt> _bolts;
};

}  // namespace quenvald
