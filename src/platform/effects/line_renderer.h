#pragma once

#include <vector>

#include "platform/effects/ribbon_renderer.h"

namespace quenvald {

// A line through given points: an aiming beam, a bolt of lightning. With fewer than two it draws nothing.
class LineRenderer final : public RibbonRenderer {
public:
    explicit LineRenderer(const RibbonStyle& initial = {}) : RibbonRenderer(initial) {}

    std::vector<Vec3> points;
    // Otherwise the points are in the object's own space.
    bool useWorldSpace = true;

    void Draw(const DrawContext& context) override;

private:
    Vec3 WorldPoint(std::size_t index) const;
};

}  // namespace quenvald
