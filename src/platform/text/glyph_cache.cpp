#include "platform/text/glyph_cache.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/app/per_application.h"
#include "platform/graphics/atlas.h"
#include "platform/text/glyph_raster.h"
#include "platform/text/utf8.h"

namespace quenvald {
namespace {

// In pixels. Glyphs beyond these sizes are scaled from the nearest.
constexpr float SmallestExactSize = 4;
constexpr float SteppedSizes[] = {16, 23, 32, 45, 64, 90, 128, 180, 256};
constexpr float LargestSize = std::end(SteppedSizes)[-1];

struct Wish {
    std::string characters;
    TextStyle style;
    GlyphSizes sizes;

    bool operator==(const Wish&) const = default;
};

using Wishes = std::vector<Wish>;

void Rasterise(Atlas& atlas, const Wish& wish, float size, bool shift) {
    for (std::string_view rest = wish.characters; !rest.empty();) {
        const Glyph& glyph = GlyphFor(TakeCharacter(rest));
        if (glyph.bounds.IsEmpty()) continue;
        RegionOf(atlas, {glyph, size, wish.style.outline * size, shift});
        RegionOf(atlas, {glyph, size, 0, shift});
    }
}

void Grant(Atlas& atlas, const Wish& wish) {
    const float size = RasterSize(wish.style.size * App().screen.PixelsPerCanvasUnit(), wish.sizes);
    if (wish.sizes == GlyphSizes::Exact) {
        Rasterise(atlas, wish, size, false);
        if (size <= LargestShiftedGlyph) Rasterise(atlas, wish, size, true);
        return;
    }
    for (const float step : SteppedSizes) {
        if (step <= size) Rasterise(atlas, wish, step, false);
    }
}

}  // namespace

float RasterSize(float pixels, GlyphSizes sizes) {
    pixels = std::clamp(pixels, SmallestExactSize, LargestSize);
    return sizes == GlyphSizes::Exact ? pixels : *std::ranges::lower_bound(SteppedSizes, pixels);
}

const AtlasRegion& RegionOf(Atlas& atlas, const GlyphRaster& raster) {
    const AtlasRegion* known = atlas.FindGlyph(raster.Key());
    return known ? *known : atlas.AddGlyph(raster.Key(), raster.Rasterise());
}

void PrewarmText(std::string_view characters, const TextStyle& style, GlyphSizes sizes) {
    Wishes& wishes = PerApplication<Wishes>();
    Wish wish{std::string(characters), style, sizes};
    if (std::ranges::find(wishes, wish) == wishes.end()) wishes.push_back(std::move(wish));
}

void RasterisePrewarmedText(Atlas& atlas) {
    Wishes& wishes = PerApplication<Wishes>();
    for (const Wish& wish : wishes) {
        Grant(atlas, wish);
    }
    wishes.clear();
}

}  // namespace quenvald
