#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/color.h"
#include "platform/graphics/atlas_region.h"

namespace quenvald {

enum class Blend { Alpha, Additive };

// A corner of a triangle.
struct Vertex {
    // In screen pixels, y up.
    Vec2 position{0};
    // In fractions of the picture, from its lower left.
    Vec2 uv{0};
    Color color;
};

// Colours for the corners of a quad, anticlockwise from the lower left. One colour converts to it.
struct CornerColors {
    CornerColors(Color color = White) : corners{color, color, color, color} {}
    static CornerColors Vertical(Color bottom, Color top);

    Color At(Vec2 fraction) const;
    CornerColors operator*(Color factor) const;

    std::array<Color, 4> corners;
};

// Everything that one frame shows, as triangles in screen pixels (y up) in the order in which they are painted.
// Neighbours that use the same atlas page share a batch, whatever their clip and blend: clipping cuts the geometry,
// and colours are premultiplied, so that adding light is only blending with no opacity. Callers give plain colours.
class DrawList final {
public:
    struct PackedVertex {
        Vec2 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
    };

    struct Batch {
        int page = AtlasRegion::AnyPage;
        // Hides all that lies under it, so it needs no blending.
        bool isOpaque = false;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
    };

    // Starts a frame, keeping the memory of the last one.
    void Reset(Vec2 screenSize);

    // A picture stretched over `rect`, which `toScreen` then maps to pixels.
    void AddQuad(const AtlasRegion& region, const Rect& rect, const Affine& toScreen = {},
                 const CornerColors& colors = White, Blend blend = Blend::Alpha);
    // Any convex quad, its corners in order around it.
    void AddQuad(const AtlasRegion& region, const std::array<Vertex, 4>& corners, Blend blend = Blend::Alpha);
    void AddTriangle(const AtlasRegion& region, const std::array<Vertex, 3>& corners, Blend blend = Blend::Alpha);

    // Until the matching pop, only what lies inside this rectangle of pixels and all earlier ones is kept.
    void PushClip(const Rect& pixels);
    void PopClip();
    const Rect& Clip() const { return _clips.back(); }
    // For skipping what cannot be seen before asking the atlas for it.
    bool IsVisible(const Rect& pixels) const { return !Clip().Intersection(pixels).IsEmpty(); }

    // Three to a triangle.
    std::span<const PackedVertex> Vertices() const { return _vertices; }
    std::span<const Batch> Batches() const { return _batches; }
    std::size_t TriangleCount() const { return _vertices.size() / 3; }

private:
    void AddPolygon(const AtlasRegion& region, std::span<const Vertex> corners, Blend blend);
    void AddFan(const AtlasRegion& region, std::span<const Vertex> corners, Blend blend, bool isLarge);
    Batch& BatchFor(int page, bool isOpaque);

    std::vector<PackedVertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<Rect> _clips{Rect{}};
};

}  // namespace quenvald
