#pragma once

#include <span>

#include "platform/core/math.h"

namespace quenvald {

// Where a picture or a glyph lies in the atlas. Good for the frame in which it was handed out, and after that for as
// long as the atlas's generation stays the same. A default one is solid white and joins any batch.
struct AtlasRegion {
    static constexpr int AnyPage = -1;

    int page = AnyPage;
    // Texture coordinates; `min` is the picture's lower left.
    Rect uv;
    // In pixels, as rasterised.
    Vec2 size{1};
    // The part that is not wholly transparent, in fractions of the picture. The rest need not be filled.
    Rect inked{{0, 0}, {1, 1}};
    bool isOpaque = true;
    // For a large picture with much empty room inside `inked`: the pieces that have ink.
    std::span<const Rect> patches;

    // From fractions of the picture, counted from its lower left.
    Vec2 UvAt(Vec2 fraction) const { return uv.min + uv.Size() * fraction; }

    // A piece of it, for slices and fills. `part` is in fractions of the picture and must not be empty.
    AtlasRegion Part(const Rect& part) const {
        if (part == Rect{Vec2(0), Vec2(1)}) return *this;
        const Rect shown = inked.Intersection(part);
        return {page,
                {UvAt(part.min), UvAt(part.max)},
                size * part.Size(),
                {(shown.min - part.min) / part.Size(), (shown.max - part.min) / part.Size()},
                isOpaque};
    }
};

// Every page keeps its corner at (0, 0) white.
inline constexpr AtlasRegion SolidWhite{};

}  // namespace quenvald
