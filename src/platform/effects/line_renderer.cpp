/*
 * Walks the points twice, first for the whole length and then to place each knot by its share of
 * it, so the style runs by distance and not by point count: points at 0, 10 and 40 get 0, 0.25 and
 * 1.
 */
#include "platform/effects/line_renderer.h"

#include "platform/scene/scene_object.h"

namespace quenvald {

void LineRenderer::Draw(const DrawContext& context) {
    const auto stepTo = [this](std::size_t i) { return i == 0 ? 0 : glm::distance(points[i - 1], points[i]); };
    float length = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        length += stepTo(i);
    }

    float covered = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        covered += stepTo(i);
        AddKnot(context.view, WorldPoint(i), InverseLerp(0, length, covered));
    }
    PaintKnots(context.list, Ends::Round);
}

Vec3 LineRenderer::WorldPoint(std::size_t index) const {
    return useWorldSpace ? points[index] : Object().LocalToWorld(points[index]);
}

}  // namespace quenvald
