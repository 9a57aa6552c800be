/*
 * Turns quads and triangles into a flat list of triangle vertices, grouped into batches that the
 * display can draw with one call each. A shape is dropped if it would not show, cut to the current
 * clip if it sticks out, split into a fan and packed with premultiplied colours. Shapes are
 * appended in the order of the calls, which is the order they are painted in, so a batch is only
 * ever extended at the end. `Reset` must come first in a frame, since it provides the screen's
 * clip that the rest depends on.
 */
#include "platform/graphics/draw_list.h"

#include <algorithm>

namespace quenvald {
namespace {

// From this share of the screen on, filling a shape more cheaply is worth a batch of its own.
constexpr float LargeShareOfScreen = 0.125f;

// A convex shape on its way through the four sides of a clip rectangle.
struct Polygon {
    // A side adds one corner to a convex quad, and to a twisted one at most half as many again as it has.
    std::array<Vertex, 20> corners;
    // Four cuts take a twisted quad from 4 corners to at most 6, 9, 13 and 19, which stays within
    // the array.
    std::size_t count = 0;

    std::span<const Vertex> Corners() const { return {corners.data(), count}; }
};

// Keeps what lies on the side of `limit` that `sign` points to.
Polygon Cut(std::span<const Vertex> corners, int axis, float limit, float sign) {
    Polygon kept;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vertex& from = corners[i];
        const Vertex& to = corners[(i + 1) % corners.size()];
        const float fromDepth = (from.position[axis] - limit) * sign;
        const float toDepth = (to.position[axis] - limit) * sign;
        if (fromDepth >= 0) kept.corners[kept.count++] = from;
        // Goes on only if the edge truly crosses, so the division below never meets zero. A corner
        // exactly on the limit has depth 0 and is kept once, not repeated as a crossing.
        if (fromDepth * toDepth >= 0) continue;

        // From -2 to 6 with the limit at 0 and a positive sign, t is -2 / -8 = 0.25.
        const float t = fromDepth / (fromDepth - toDepth);
        Vertex& crossing = kept.corners[kept.count++];
        crossing = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)};
        // Interpolation may miss the limit by a rounding error; this puts the corner exactly on
        // it.
        crossing.position[axis] = limit;
    }
    return kept;
}

Polygon CutTo(std::span<const Vertex> corners, const Rect& clip) {
    Polygon polygon = Cut(corners, 0, clip.min.x, 1);
    polygon = Cut(polygon.Corners(), 0, clip.max.x, -1);
    polygon = Cut(polygon.Corners(), 1, clip.min.y, 1);
    return Cut(polygon.Corners(), 1, clip.max.y, -1);
}

Rect BoundsOf(std::span<const Vertex> corners) {
    Rect bounds{corners.front().position, corners.front().position};
    for (const Vertex& corner : corners) {
        bounds.min = {std::min(bounds.min.x, corner.position.x), std::min(bounds.min.y, corner.position.y)};
        bounds.max = {std::max(bounds.max.x, corner.position.x), std::max(bounds.max.y, corner.position.y)};
    }
    return bounds;
}

bool IsFinite(const Vertex& corner) {
    // One infinite or NaN term spoils the whole sum, so a single test covers all four.
    return std::isfinite(corner.position.x + corner.position.y + corner.uv.x + corner.uv.y);
}

float AreaOf(const Rect& rect) {
    return rect.Width() * rect.Height();
}

DrawList::PackedVertex Pack(const Vertex& corner, const AtlasRegion& region, Blend blend) {
    const float alpha = Clamp01(corner.color.a);
    const auto channel = [alpha](float value) {
        return static_cast<std::uint8_t>(Clamp01(value) * alpha * 255 + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
    };
    // Texture coordinates are clamped so that a corner cannot reach into a neighbour on the page.
    // The colour (1, 0.5, 0) at alpha 0.5 packs as 128, 64, 0, with alpha 128 for `Blend::Alpha`
    // and 0 otherwise, which makes it add to what lies beneath.
    return {corner.position,
            region.UvAt({Clamp01(corner.uv.x), Clamp01(corner.uv.y)}),
            {channel(corner.color.r), channel(corner.color.g), channel(corner.color.b),
             channel(blend == Blend::Alpha ? 1 : 0)}};
}

}  // namespace

CornerColors CornerColors::Vertical(Color bottom, Color top) {
    CornerColors colors;
    // Corners go round from the lower left: lower right, upper right, upper left. `At` and
    // `AddQuad` count on the same order.
    colors.corners = {bottom, bottom, top, top};
    return colors;
}

Color CornerColors::At(Vec2 fraction) const {
    return Lerp(Lerp(corners[0], corners[1], fraction.x), Lerp(corners[3], corners[2], fraction.x), fraction.y);
}

CornerColors CornerColors::operator*(Color factor) const {
    CornerColors product = *this;
    for (Color& corner : product.corners) {
        corner = corner * factor;
    }
    return product;
}

void DrawList::Reset(Vec2 screenSize) {
    _vertices.clear();
    _batches.clear();
    // The first clip is the screen itself. `PopClip` never removes it, and `AddPolygon` measures
    // shapes against it.
    _clips.assign(1, Rect{Vec2(0), screenSize});
}

void DrawList::AddQuad(const AtlasRegion& region, const Rect& rect, const Affine& toScreen, const CornerColors& colors,
                       Blend blend) {
    if (region.inked.IsEmpty()) return;
    const auto corner = [&](Vec2 fraction) {
        // One fraction picks the position, the texture coordinate and the colour, so trimming a
        // picture to its ink neither shifts nor stretches it.
        return Vertex{toScreen.MapPoint(rect.min + rect.Size() * fraction), fraction, colors.At(fraction)};
    };
    // Along slanted edges, patches of different lengths would leave cracks between them.
    const bool isUpright = toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0;
    for (const Rect& part : isUpright && !region.patches.empty() ? region.patches : std::span(&region.inked, 1)) {
        AddQuad(
            region,
            {corner(part.min), corner({part.max.x, part.min.y}), corner(part.max), corner({part.min.x, part.max.y})},
            blend);
    }
}

void DrawList::AddQuad(const AtlasRegion& region, const std::array<Vertex, 4>& corners, Blend blend) {
    AddPolygon(region, corners, blend);
}

void DrawList::AddTriangle(const AtlasRegion& region, const std::array<Vertex, 3>& corners, Blend blend) {
    AddPolygon(region, corners, blend);
}

void DrawList::PushClip(const Rect& pixels) {
    // Intersecting with the current clip means that a nested one can only narrow it.
    _clips.push_back(Clip().Intersection(pixels));
}

void DrawList::PopClip() {
    if (_clips.size() > 1) _clips.pop_back();
}

void DrawList::AddPolygon(const AtlasRegion& region, std::span<const Vertex> corners, Blend blend) {
    // Colours are multiplied by alpha, so without any alpha even an additive shape leaves no
    // trace.
    if (std::ranges::none_of(corners, [](const Vertex& corner) { return corner.color.a > 0; })) return;
    if (!std::ranges::all_of(corners, IsFinite)) return;

    const Rect bounds = BoundsOf(corners);
    const Rect shown = bounds.Intersection(Clip());
    if (shown.IsEmpty()) return;

    // Judged by the visible bounds, not the exact shape: on a screen of 1000 x 2000, it takes
    // 250000 square pixels, such as 500 x 500.
    const bool isLarge = AreaOf(shown) >= AreaOf(_clips.front()) * LargeShareOfScreen;
    if (shown == bounds) {
        AddFan(region, corners, blend, isLarge);
    } else {
        AddFan(region, CutTo(corners, Clip()).Corners(), blend, isLarge);
    }
}

void DrawList::AddFan(const AtlasRegion& region, std::span<const Vertex> corners, Blend blend, bool isLarge) {
    // A slanted shape can miss the clip although its bounds touch it, and then cutting leaves no
    // corners.
    if (corners.size() < 3) return;
    const bool isOpaque = isLarge && region.isOpaque && blend == Blend::Alpha &&
                          std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color.a >= 1; });
    // A small patch of colour borrows the white corner of whichever page is in use; a large one is faster without.
    const bool borrowsPage = region.page == AtlasRegion::AnyPage && !isLarge && !_batches.empty();
    Batch& batch = BatchFor(borrowsPage ? _batches.back().page : region.page, isOpaque);

    const PackedVertex hub = Pack(corners[0], region, blend);
    PackedVertex previous = Pack(corners[1], region, blend);
    // Every triangle shares the first corner, so n corners give n - 2 triangles: a quad adds 6
    // vertices. Only `_vertices` grows here, so the reference to the batch stays valid.
    for (const Vertex& corner : corners.subspan(2)) {
        _vertices.push_back(hub);
        _vertices.push_back(previous);
        previous = Pack(corner, region, blend);
        _vertices.push_back(previous);
        batch.vertexCount += 3;
    }
}

DrawList::Batch& DrawList::BatchFor(int page, bool isOpaque) {
    // Looks at the last batch only. Joining an earlier one with the same page would paint the
    // shape beneath what came in between. `firstVertex` is the list's present size, so the batch
    // has to be found before its vertices are added.
    if (_batches.empty() || _batches.back().page != page || _batches.back().isOpaque != isOpaque) {
        _batches.push_back({.page = page, .isOpaque = isOpaque, .firstVertex = _vertices.size()});
    }
    return _batches.back();
}

}  // namespace quenvald
