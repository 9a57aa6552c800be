#include "platform/text/glyph_raster.h"

#include <memory>
#include <span>
#include <vector>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <glm/common.hpp>

namespace quenvald {
namespace {

constexpr float SizeStepsPerPixel = 4;
constexpr float OutlineStepsPerPixel = 8;
// How far the outline hangs below the letter, as a share of its thickness.
constexpr float Drop = 0.55f;

using Shape = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

FT_Pos ToFixed(float pixels) {
    return RoundToInt(pixels * 64);
}

FT_Outline& ContoursOf(const Shape& shape) {
    return reinterpret_cast<FT_OutlineGlyph>(shape.get())->outline;
}

Shape LoadShape(const Glyph& glyph, float size) {
    FT_Face face = glyph.font->Face();
    FT_Glyph shape = nullptr;
    if (FT_Set_Char_Size(face, 0, ToFixed(size), 0, 0) == 0 &&
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) == 0) {
        // Thickening pushes a shape right and up; it is to grow evenly.
        const FT_Pos weight = ToFixed(ExtraWeight * size);
        FT_Outline_Embolden(&face->glyph->outline, weight);
        FT_Outline_Translate(&face->glyph->outline, -weight / 2, -weight / 2);
        FT_Get_Glyph(face->glyph, &shape);
    }
    return {shape, FT_Done_Glyph};
}

// The band that a round pen leaves along both sides of the shape's edge.
Shape Stroke(const Shape& shape, float radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(shape->library, &stroker) != 0) return {nullptr, FT_Done_Glyph};
    FT_Stroker_Set(stroker, ToFixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph band = shape.get();
    const bool stroked = FT_Glyph_Stroke(&band, stroker, false) == 0;
    FT_Stroker_Done(stroker);
    return {stroked ? band : nullptr, FT_Done_Glyph};
}

// Adds contours to what the bitmap holds, with their pen at a point counted from the bitmap's lower left.
void Stamp(FT_Library library, FT_Outline& outline, Vec2 pen, Bitmap& bitmap) {
    std::vector<unsigned char> coverage(bitmap.pixels.size());
    const FT_Bitmap target{.rows = static_cast<unsigned>(bitmap.height),
                           .width = static_cast<unsigned>(bitmap.width),
                           .pitch = bitmap.width,
                           .buffer = coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Translate(&outline, ToFixed(pen.x), ToFixed(pen.y));
    FT_Outline_Get_Bitmap(library, &outline, &target);
    FT_Outline_Translate(&outline, -ToFixed(pen.x), -ToFixed(pen.y));
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        bitmap.pixels[i] = {255, 255, 255, std::max(bitmap.pixels[i].a, coverage[i])};
    }
}

// Fills each contour by itself, and with them the eye of an "a" or an "o". The outline alone would all but close it,
// and the speck of background that is left looks like a fault.
void StampWithoutHoles(const Shape& shape, Vec2 pen, Bitmap& bitmap) {
    const FT_Outline& all = ContoursOf(shape);
    using Count = decltype(all.n_points);
    int first = 0;
    for (const int last : std::span(all.contours, static_cast<std::size_t>(all.n_contours))) {
        auto end = static_cast<Count>(last - first);
        FT_Outline one{1, static_cast<Count>(end + 1), all.points + first, all.tags + first, &end};
        Stamp(shape->library, one, pen, bitmap);
        first = last + 1;
    }
}

}  // namespace

GlyphRaster::GlyphRaster(const Glyph& glyph, float size, float outline, bool shift)
    : _glyph(glyph),
      _sizeSteps(static_cast<std::uint16_t>(RoundToInt(size * SizeStepsPerPixel))),
      _outlineSteps(static_cast<std::uint16_t>(RoundToInt(outline * OutlineStepsPerPixel))),
      _shift(shift) {}

std::uint64_t GlyphRaster::Key() const {
    return std::uint64_t{_glyph.code} << 33 | std::uint64_t{_shift} << 32 | std::uint64_t{_sizeSteps} << 16 |
           _outlineSteps;
}

float GlyphRaster::Size() const {
    return _sizeSteps / SizeStepsPerPixel;
}

float GlyphRaster::Outline() const {
    return _outlineSteps / OutlineStepsPerPixel;
}

Rect GlyphRaster::Frame() const {
    const float margin = Outline() + ExtraWeight / 2 * Size();
    return {glm::floor(_glyph.bounds.min * Size() - margin + Vec2(Shift(), -Drop * Outline())),
            glm::ceil(_glyph.bounds.max * Size() + margin + Vec2(Shift(), 0))};
}

Bitmap GlyphRaster::Rasterise() const {
    const Rect frame = Frame();
    Bitmap bitmap(RoundToInt(frame.Width()), RoundToInt(frame.Height()));
    const Vec2 pen = Vec2(Shift(), 0) - frame.min;
    const Shape face = LoadShape(_glyph, Size());
    if (!face) return bitmap;
    if (_outlineSteps == 0) {
        Stamp(face->library, ContoursOf(face), pen, bitmap);
    } else if (const Shape band = Stroke(face, Outline())) {
        StampWithoutHoles(face, pen, bitmap);
        for (const float share : {0.0f, 0.5f, 1.0f}) {
            Stamp(band->library, ContoursOf(band), pen - Vec2(0, share * Drop * Outline()), bitmap);
        }
    }
    return bitmap;
}

}  // namespace quenvald
