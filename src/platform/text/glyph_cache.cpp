/*
 * Chooses raster sizes, fetches or makes a glyph's region in the atlas, and spreads advance work
 * over frames. PrewarmText only queues wishes in a list kept per application;
 * RasterisePrewarmedText works them off by calling Grant, which fills the atlas through RegionOf.
 * Drawing that later asks for the same key finds the region there.
 */
#include "platform/text/glyph_cache.h"

#include <algorithm>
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

// One character, with its outline.
struct Wish {
    char32_t character;
    // In canvas units.
    float size;
    // A share of the size: 0.1 at 45 pixels makes an outline of 4.5 pixels.
    float outline;
    GlyphSizes sizes;

    bool operator==(const Wish&) const = default;
};

using Wishes = std::vector<Wish>;

void Grant(Atlas& atlas, const Wish& wish) {
    const Glyph& glyph = GlyphFor(wish.character);
    if (glyph.bounds.IsEmpty()) return;
    const auto rasterise = [&](float size, bool shift) {
        RegionOf(atlas, {glyph, size, wish.outline * size, shift});
        // The face on top of the outline. Without an outline both calls have the same key, and
        // this one finds the first one's region.
        RegionOf(atlas, {glyph, size, 0, shift});
    };

    // The screen's scale is read now, not when the text was queued.
    const float size = RasterSize(wish.size * App().screen.PixelsPerCanvasUnit(), wish.sizes);
    if (wish.sizes == GlyphSizes::Exact) {
        rasterise(size, false);
        if (size <= LargestShiftedGlyph) rasterise(size, true);
        return;
    }
    for (const float step : SteppedSizes) {
        // At 1.5 pixels per unit, size 64 needs 96 pixels, which RasterSize raises to 128. The
        // seven steps from 16 to 128 are made, each with outline and face.
        if (step <= size) rasterise(step, false);
    }
}

}  // namespace

float RasterSize(float pixels, GlyphSizes sizes) {
    pixels = std::clamp(pixels, SmallestExactSize, LargestSize);
    if (sizes == GlyphSizes::Exact) return pixels;
    // The first step that is not smaller, so glyphs are shrunk rather than enlarged: 30 gives 32,
    // and 23 stays 23.
    const float* step = std::ranges::lower_bound(SteppedSizes, pixels);
    return step == std::end(SteppedSizes) ? LargestSize : *step;
}

const AtlasRegion& RegionOf(Atlas& atlas, const GlyphRaster& raster) {
    const AtlasRegion* known = atlas.FindGlyph(raster.Key());
    return known ? *known : atlas.AddGlyph(raster.Key(), raster.Rasterise());
}

void PrewarmText(std::string_view characters, const TextStyle& style, GlyphSizes sizes) {
    Wishes& wishes = PerApplication<Wishes>();
    while (!characters.empty()) {
        const Wish wish{TakeCharacter(characters), style.size, style.outline, sizes};
        if (std::ranges::find(wishes, wish) == wishes.end()) wishes.push_back(wish);
    }
}

void RasterisePrewarmedText(Atlas& atlas) {
    Wishes& wishes = PerApplication<Wishes>();
    // The time is checked between wishes, so one that has begun is finished. The newest goes
    // first, as removal from the back moves no others.
    while (!wishes.empty() && atlas.HasTimeToSpare()) {
        Grant(atlas, wishes.back());
        wishes.pop_back();
    }
}

bool HasTextToPrewarm() {
    return !PerApplication<Wishes>().empty();
}

}  // namespace quenvald
