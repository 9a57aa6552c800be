/*
 * Paints an arranged text as quads from the atlas. PaintText skips what cannot be seen, then goes
 * over the letters twice, first for outlines and then for faces and pictures. Painter settles once
 * per text whether its map allows snapping to pixels, and each glyph then goes either straight
 * onto the pixel grid or through the full map.
 */
#include "platform/text/text_painter.h"

#include <glm/common.hpp>

#include "platform/app/application.h"
#include "platform/graphics/graphics.h"
#include "platform/text/glyph_raster.h"

namespace quenvald {
namespace {

// True only if the map scales both axes by exactly the density, without turning, flipping or
// skewing. For a density of 2 the axes must be (2, 0) and (0, 2), give or take 0.001.
bool IsPixelForPixel(const Affine& toPixels, GlyphDensity density) {
    const auto matches = [](Vec2 axis, Vec2 wanted) { return glm::distance(axis, wanted) < 0.001f; };
    return density.sizes == GlyphSizes::Exact && matches(toPixels.xAxis, {density.pixelsPerUnit, 0}) &&
           matches(toPixels.yAxis, {0, density.pixelsPerUnit});
}

class Painter final {
public:
    Painter(DrawList& list, Atlas& atlas, const Affine& toPixels, GlyphDensity density)
        : _list(list),
          _atlas(atlas),
          _toPixels(toPixels),
          _density(density),
          _snaps(IsPixelForPixel(toPixels, density)) {}

    void PaintGlyph(const PlacedLetter& letter, float outline, Color color) const {
        const float wanted = letter.size * _density.pixelsPerUnit;
        const float size = RasterSize(wanted, _density.sizes);
        // Snapping also needs a raster of exactly the wanted size, since this branch draws it
        // unscaled.
        if (_snaps && size == wanted) {
            // The text is rounded as a whole first, so its letters keep their distances while it slides.
            const Vec2 pen = glm::round(_toPixels.origin) + _toPixels.MapVector(letter.pen);
            // Small glyphs settle on half pixels and large ones on whole pixels. A pen at 10.3
            // goes to 10.5: the quad is placed at 10 and the raster itself is made with the half
            // pixel's shift.
            const float x = size <= LargestShiftedGlyph ? std::round(pen.x * 2) / 2 : std::round(pen.x);
            const GlyphRaster raster(*letter.glyph, size, outline * size, x != std::floor(x));
            _list.AddQuad(RegionOf(_atlas, raster), raster.Frame(), {.origin = {std::floor(x), std::round(pen.y)}},
                          color);
        } else {
            const GlyphRaster raster(*letter.glyph, size, outline * size, false);
            // The scale turns raster pixels back into the box's units before the map applies: a
            // letter of 30 units on a raster of size 48 is drawn at 0.625.
            _list.AddQuad(RegionOf(_atlas, raster), raster.Frame(), From(letter, letter.size / raster.Size()), color);
        }
    }

    void PaintPicture(const PlacedLetter& letter, float opacity) const {
        const Vec2 natural = Pictures().Info(letter.sprite).size;
        // Fits the longer side to the square's 1.1 and keeps the proportions: a picture of 200 by
        // 100 becomes 1.1 by 0.55, centred in the square.
        const Vec2 size = natural * (InlinePicture.Height() / std::max(natural.x, natural.y));
        _list.AddQuad(_atlas.Get(letter.sprite, size * letter.size * _density.pixelsPerUnit),
                      Rect::Around(InlinePicture.Centre(), size), From(letter, letter.size), White.WithAlpha(opacity));
    }

private:
    Affine From(const PlacedLetter& letter, float scale) const {
        return _toPixels * Affine::From(letter.pen, 0, Vec2(scale));
    }

    DrawList& _list;
    Atlas& _atlas;
    // Held by reference, so a Painter must not outlive the map that it was given.
    const Affine& _toPixels;
    GlyphDensity _density;
    bool _snaps;
};

}  // namespace

float PixelsPerUnitOf(const Affine& toPixels) {
    // The larger of the two, so that a stretched text has enough pixels along its longer axis.
    return std::max(glm::length(toPixels.xAxis), glm::length(toPixels.yAxis));
}

void PaintText(DrawList& list, const Arrangement& text, const TextStyle& style, const Affine& toPixels, Color color,
               GlyphDensity density) {
    Atlas& atlas = App().graphics->atlas;

    // Accents and the drop reach a little beyond the lines.
    const Rect reach = Rect::Around(text.bounds.Centre(), text.bounds.Size() + text.size);
    // The density is tested by negation so that NaN ends here too.
    if (color.a <= 0 || !(density.pixelsPerUnit > 0) || !list.IsVisible(toPixels.MapBounds(reach))) return;

    const Painter painter(list, atlas, toPixels, density);
    const auto colorOf = [&](const PlacedLetter& letter) {
        // A letter's own colour keeps its own opacity as well: 0.5 within a text at 0.5 is painted
        // at 0.25.
        return letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
    };
    for (const PlacedLetter& letter : text.letters) {
        if (!letter.glyph || style.outline <= 0) continue;
        // The outline fades ahead of the face, which it would otherwise show through and turn grey.
        const float opacity = Clamp01(colorOf(letter).a);
        // A letter at half opacity gets a quarter of its outline's.
        painter.PaintGlyph(letter, style.outline, style.outlineColor * White.WithAlpha(opacity * opacity));
    }
    for (const PlacedLetter& letter : text.letters) {
        if (letter.glyph) {
            painter.PaintGlyph(letter, 0, colorOf(letter));
        } else {
            // Pictures ignore the colour of the tags around them and take only the text's opacity.
            painter.PaintPicture(letter, color.a);
        }
    }
}

}  // namespace quenvald
