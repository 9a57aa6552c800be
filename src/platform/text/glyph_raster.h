#pragma once

#include <cstdint>

#include "platform/graphics/bitmap.h"
#include "platform/text/font.h"

namespace quenvald {

// One picture of a glyph: its face, or the larger shape of its outline and drop that is painted beneath the face.
// Lengths are in pixels, and are rounded so that texts of nearly the same size share their pictures.
class GlyphRaster final {
public:
    // `shift` moves it right by half a pixel.
    GlyphRaster(const Glyph& glyph, float size, float outline, bool shift);

    std::uint64_t Key() const;
    float Size() const;
    // The whole pixels that its bitmap covers, from the pen, y up.
    Rect Frame() const;
    // White, with the shape as its opacity.
    Bitmap Rasterise() const;

private:
    float Outline() const;
    float Shift() const { return _shift ? 0.5f : 0; }

    const Glyph& _glyph;
    std::uint16_t _sizeSteps;
    std::uint16_t _outlineSteps;
    bool _shift;
};

}  // namespace quenvald
