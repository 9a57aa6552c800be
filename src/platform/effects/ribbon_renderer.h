#pragma once

#include <vector>

#include "platform/graphics/draw_list.h"
#include "platform/graphics/renderer.h"

namespace quenvald {

// The look of a line or a trail. Width and colour run evenly from the start to the end.
struct RibbonStyle {
    // In world units, whatever the object's scale.
    float width = 2;
    // The end's width as a share of the start's.
    float endScale = 1;
    Color color;
    // Multiplies the colour at the end: Transparent fades it out.
    Color endTint;
    // How much of the width fades towards the edges: 0 is a crisp stroke and 1 a glow.
    float softness = 0;
    Blend blend = Blend::Alpha;
};

// Paints a band through a row of points. Its edges always fade over at least a pixel, so it is smooth on any display.
class RibbonRenderer : public Renderer {
public:
    RibbonStyle style;

protected:
    enum class Ends { Flat, Round };

    explicit RibbonRenderer(const RibbonStyle& initial) : style(initial) {}

    // `along` is 0 at the start and 1 at the end.
    void AddKnot(const CameraView& view, Vec3 point, float along);
    // Paints the knots added since the last time.
    void PaintKnots(DrawList& list, Ends ends);

private:
    // In pixels. The band is solid out to `core` and gone at `edge`.
    struct Knot {
        Vec2 position;
        float core;
        float edge;
        Color color;
    };

    void PaintSegment(DrawList& list, const Knot& from, Vec2 fromSide, const Knot& to, Vec2 toSide) const;
    // A slice of a disc around a knot, anticlockwise from a unit vector.
    void PaintArc(DrawList& list, const Knot& knot, Vec2 from, float radians) const;
    void PaintCorner(DrawList& list, const Knot& knot, Vec2 normalBefore, Vec2 normalAfter) const;

    // Empty between two ribbons, so all share it and none allocates when it is first drawn.
    static inline std::vector<Knot> _knots;
};

}  // namespace quenvald
