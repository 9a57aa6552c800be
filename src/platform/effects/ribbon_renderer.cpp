/*
 * Turns a row of points into a band with faded edges. AddKnot projects each point to the screen
 * and works out its widths and colour; PaintKnots then joins the knots with segments, rounds sharp
 * bends and, if asked, the ends, and empties the shared list for the next ribbon. A ribbon's
 * AddKnot calls must therefore be followed by its own PaintKnots before another ribbon begins.
 */
#include "platform/effects/ribbon_renderer.h"

namespace quenvald {
namespace {

// In pixels.
constexpr float NarrowestFade = 1.25f;
// Knots closer than this are dropped, since so short a segment gives no steady direction for its
// normal.
constexpr float ShortestSegment = 0.25f;

constexpr float ArcStep = Radians(30);

// Segments that shared their corners at such a bend would shoot out a spike, so it is rounded off instead.
bool IsSharp(Vec2 normal, Vec2 otherNormal) {
    // For unit normals this means a bend of more than 60 degrees.
    return glm::dot(normal, otherNormal) < 0.5f;
}

// The way from a joint to the band's left edge, for a half width of 1.
Vec2 SideAt(Vec2 ownNormal, Vec2 neighbourNormal) {
    if (IsSharp(ownNormal, neighbourNormal)) return ownNormal;
    // Lengthens the shared side so that the band keeps its width through the bend: by 1.15 at 60
    // degrees, the most that IsSharp lets through. It also keeps the divisor at 1.5 or more.
    return (ownNormal + neighbourNormal) / (1 + glm::dot(ownNormal, neighbourNormal));
}

}  // namespace

void RibbonRenderer::AddKnot(const CameraView& view, Vec3 point, float along) {
    if (!view.IsInFront(point.z)) return;
    const Vec2 position = view.ToScreen(point);
    if (!_knots.empty() && glm::distance(position, _knots.back().position) < ShortestSegment) return;

    const float width = style.width * Lerp(1.0f, style.endScale, along) * view.PixelsPerUnit(point.z);
    // The fade straddles the nominal edge: a crisp width of 4 is solid out to 1.375 and gone at
    // 2.625, with the middle of the fade at 2.
    const float edge = (std::max(width, NarrowestFade) + NarrowestFade) / 2;
    const float core = std::max(0.0f, (edge - NarrowestFade) * (1 - style.softness));
    // What is too thin to draw grows faint instead.
    Color color = style.color * Lerp(White, style.endTint, along);
    // A width of 0.5 is painted with the narrowest band at 0.4 of its alpha.
    color.a *= Clamp01(width / NarrowestFade);
    _knots.push_back({position, core, edge, color});
}

void RibbonRenderer::PaintKnots(DrawList& list, Ends ends) {
    const auto normalAfter = [](std::size_t knot) {
        const Vec2 course = Normalized(_knots[knot + 1].position - _knots[knot].position);
        return Vec2(-course.y, course.x);
    };
    if (_knots.size() >= 2) {
        Vec2 normal = normalAfter(0);
        // At both ends a segment counts as its own neighbour, so SideAt gives its plain normal.
        Vec2 before = normal;
        // Half a turn anticlockwise from the left side passes behind the start; from the right
        // side, as for the last knot, it passes ahead of the end.
        if (ends == Ends::Round) PaintArc(list, _knots.front(), normal, Pi);
        for (std::size_t i = 0; i + 1 < _knots.size(); ++i) {
            const Vec2 after = i + 2 < _knots.size() ? normalAfter(i + 1) : normal;
            PaintSegment(list, _knots[i], SideAt(normal, before), _knots[i + 1], SideAt(normal, after));
            if (IsSharp(normal, after)) PaintCorner(list, _knots[i + 1], normal, after);
            before = std::exchange(normal, after);
        }
        if (ends == Ends::Round) PaintArc(list, _knots.back(), -normal, Pi);
    }
    // This also has to happen when there were too few knots to paint, or they would join the next
    // ribbon.
    _knots.clear();
}

void RibbonRenderer::PaintSegment(DrawList& list, const Knot& from, Vec2 fromSide, const Knot& to, Vec2 toSide) const {
    const auto across = [](const Knot& knot, Vec2 side) {
        const Color clear = knot.color.WithAlpha(0);
        return std::array{Vertex{.position = knot.position - side * knot.edge, .color = clear},
                          Vertex{.position = knot.position - side * knot.core, .color = knot.color},
                          Vertex{.position = knot.position + side * knot.core, .color = knot.color},
                          Vertex{.position = knot.position + side * knot.edge, .color = clear}};
    };
    const auto start = across(from, fromSide);
    const auto end = across(to, toSide);
    const auto paintStripe = [&](std::size_t i) {
        list.AddQuad(SolidWhite, std::array{start[i], end[i], end[i + 1], start[i + 1]}, style.blend);
    };
    paintStripe(0);
    // With no core at either end the middle stripe has no area.
    if (from.core > 0 || to.core > 0) paintStripe(1);
    paintStripe(2);
}

void RibbonRenderer::PaintArc(DrawList& list, const Knot& knot, Vec2 from, float radians) const {
    const auto solid = [&](Vec2 way) {
        return Vertex{.position = knot.position + way * knot.core, .color = knot.color};
    };
    const auto clear = [&](Vec2 way) {
        return Vertex{.position = knot.position + way * knot.edge, .color = knot.color.WithAlpha(0)};
    };
    // Half a turn takes 6 steps, and a bend of 100 degrees takes 3 of about 33 each.
    const int steps = std::max(1, RoundToInt(radians / ArcStep));
    const Affine turn = Affine::From({}, Degrees(radians) / static_cast<float>(steps), Vec2(1));
    for (int step = 0; step < steps; ++step) {
        const Vec2 to = turn.MapVector(from);
        list.AddTriangle(SolidWhite, {solid(Vec2(0)), solid(from), solid(to)}, style.blend);
        list.AddQuad(SolidWhite, std::array{solid(from), clear(from), clear(to), solid(to)}, style.blend);
        from = to;
    }
}

// Fills the wedge on the outside of a bend.
void RibbonRenderer::PaintCorner(DrawList& list, const Knot& knot, Vec2 normalBefore, Vec2 normalAfter) const {
    const float cross = normalBefore.x * normalAfter.y - normalBefore.y * normalAfter.x;
    // Positive when the band bends anticlockwise, as the normals then turn that way too.
    const float leftTurn = std::atan2(cross, glm::dot(normalBefore, normalAfter));
    // The gap is on the right of a left bend and on the left of a right one. PaintArc sweeps
    // anticlockwise only, so a right bend starts from the later normal.
    PaintArc(list, knot, leftTurn > 0 ? -normalBefore : normalAfter, std::abs(leftTurn));
}

}  // namespace quenvald
