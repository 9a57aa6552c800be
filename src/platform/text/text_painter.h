#pragma once

#include "platform/text/glyph_cache.h"
#include "platform/text/text_layout.h"

namespace quenvald {

class DrawList;

// How finely a text's glyphs are rasterised.
struct GlyphDensity {
    float pixelsPerUnit = 1;
    GlyphSizes sizes = GlyphSizes::Exact;
};

// Along the axis that the map stretches more.
float PixelsPerUnitOf(const Affine& toPixels);

// Paints all outlines and then all faces, so that no outline cuts into a neighbour. `toPixels` maps from the lower left
// of the box. Pictures and coloured letters take only the opacity of `color`.
void PaintText(DrawList& list, const Arrangement& text, const TextStyle& style, const Affine& toPixels, Color color,
               GlyphDensity density);

}  // namespace quenvald
