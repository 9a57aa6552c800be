#pragma once

#include <string_view>

#include "platform/text/text_style.h"

namespace quenvald {

class Atlas;
class GlyphRaster;
struct AtlasRegion;

enum class GlyphSizes {
    // Just the size asked for. Shown upright at that size, the glyphs sit on the screen's own pixels.
    Exact,
    // The next of a few fixed sizes, for text whose size keeps changing.
    Stepped,
};

// Up to this many pixels a glyph also comes moved by half a pixel; on whole pixels alone it looks unevenly spaced.
inline constexpr float LargestShiftedGlyph = 40;

// The size in which a glyph is rasterised to be shown this many pixels large.
float RasterSize(float pixels, GlyphSizes sizes);

// Rasterises it on first use.
const AtlasRegion& RegionOf(Atlas& atlas, const GlyphRaster& raster);

// Has characters rasterised in the spare time of the next frames, so that their first appearance causes no hitch.
// The style's size is in canvas units. Exact is for a Label; Stepped is for a WorldLabel, and covers every size up to
// the style's.
//
//     PrewarmText("-0123456789", {.size = 64}, GlyphSizes::Stepped);
void PrewarmText(std::string_view characters, const TextStyle& style, GlyphSizes sizes);

// Does as much of what PrewarmText has promised as this frame has time for. Only while drawing.
void RasterisePrewarmedText(Atlas& atlas);
// Whether some of what PrewarmText has promised is still to come.
bool HasTextToPrewarm();

}  // namespace quenvald
