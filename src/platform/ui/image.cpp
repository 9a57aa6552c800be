/*
 * Draws images: plain, fitted, nine-sliced, partly filled or swept like a clock. For each draw, a
 * Painter settles the rectangle, the raster size and the slice scale once; each call to Paint then
 * fetches an atlas region, sets the two gradient colours and picks one way of painting. The coats
 * thus share their shape and differ in picture variant and colour. Prewarm repeats the
 * constructor's choice of raster size, so the two have to change together.
 */
#include "platform/ui/image.h"

#include <glm/common.hpp>

#include "platform/app/application.h"
#include "platform/graphics/graphics.h"

namespace quenvald {
namespace {

constexpr Rect Whole{{0, 0}, {1, 1}};

// Fractions count from the lower left: 0.25 to 0.5 of a rectangle from x 100 to 300 is 150 to 200.
Rect PartOf(const Rect& rect, const Rect& fractions) {
    return {rect.min + rect.Size() * fractions.min, rect.min + rect.Size() * fractions.max};
}

Rect FilledPart(FillMethod method, float amount) {
    switch (method) {
        case FillMethod::FromLeft:
            return {{0, 0}, {amount, 1}};
        case FillMethod::FromRight:
            return {{1 - amount, 0}, {1, 1}};
        case FillMethod::FromBottom:
            return {{0, 0}, {1, amount}};
        case FillMethod::FromTop:
            return {{0, 1 - amount}, {1, 1}};
        // Sweeps land here too, as they are cut by PaintSweep and not by a rectangle.
        default:
            return Whole;
    }
}

Color Greyed(Color color) {
    // The weights add up to 1, so white stays white.
    const float brightness = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {brightness, brightness, brightness, color.a};
}

Insets BorderOf(const PictureInfo& picture) {
    const SliceBorder& border = picture.border;
    return {border.left, border.top, border.right, border.bottom};
}

// One factor for both axes, so that round corners stay round.
float SliceScaleOf(const Image& image, const PictureInfo& picture, Vec2 rectSize) {
    const Vec2 borders = BorderOf(picture).Total();
    // With borders on one axis only, the picture's thickness sets the scale: 20 units high in a
    // rectangle of 40 gives 2, whatever borderScale says.
    if (borders.y == 0) return rectSize.y / picture.size.y;
    if (borders.x == 0) return rectSize.x / picture.size.x;
    // Borders of 20 and 20 in a width of 30 fit at 0.75, which caps the scale for both axes.
    const Vec2 fit = rectSize / borders;
    return std::min({image.borderScale, fit.x, fit.y});
}

bool IsRadial(FillMethod method) {
    return method == FillMethod::Clockwise || method == FillMethod::Anticlockwise;
}

// Works out an image's shape once and paints it in as many coats as its colour effect needs.
class Painter final {
public:
    Painter(const Image& image, const GraphicContext& context)
        : _image(image), _context(context), _rect(context.rect), _rasterSize(_rect.Size()) {
        // Without a fill method the amount stays 1, and fillAmount has no effect.
        if (image.fillMethod != FillMethod::None) _amount = Clamp01(image.fillAmount);
        if (!image.sprite) return;
        _picture = Pictures().Info(image.sprite);
        if (image.keepAspect) {
            const Vec2 fit = _rect.Size() / _picture.size;
            // A picture of 100 by 50 in a square of 200 fits at 2 and 4; the smaller gives 200 by
            // 100, centred.
            _rasterSize = _picture.size * std::min(fit.x, fit.y);
            _rect = Rect::Around(_rect.Centre(), _rasterSize);
        } else if (_picture.IsSliced() && !IsRadial()) {
            _sliceScale = SliceScaleOf(image, _picture, _rect.Size());
            _rasterSize = _picture.size * _sliceScale;
        }
    }

    void Paint(PictureVariant variant, Color top, Color bottom) {
        // Testing the top is enough, since Draw multiplies the bottom's alpha by the top's.
        if (_amount <= 0 || top.a <= 0) return;
        _region = App().graphics->atlas.Get(_image.sprite, _rasterSize * _context.pixelsPerUnit, variant);
        _top = top;
        _bottom = bottom;
        const Rect filled = FilledPart(_image.fillMethod, _amount);
        // A complete sweep is the whole rectangle, so it is painted as one piece instead.
        if (IsRadial() && _amount < 1) return PaintSweep();
        if (_sliceScale > 0) return PaintSlices(PartOf(_rect, filled));
        PaintPiece(filled, PartOf(_rect, filled));
    }

private:
    bool IsRadial() const { return quenvald::IsRadial(_image.fillMethod); }

    Insets Border() const { return BorderOf(_picture); }

    // Measured over the whole rectangle, so a half-filled bar shows half of the gradient, not a
    // squeezed one.
    Color ColorAt(float y) const { return Lerp(_bottom, _top, InverseLerp(_rect.min.y, _rect.max.y, y)); }

    void PaintPiece(const Rect& fractions, const Rect& place) const {
        if (place.IsEmpty() || fractions.IsEmpty()) return;
        _context.list.AddQuad(_region.Part(fractions), place, _context.toPixels,
                              CornerColors::Vertical(ColorAt(place.min.y), ColorAt(place.max.y)));
    }

    void PaintSlices(const Rect& filled) const {
        constexpr float NarrowestMiddle = 1e-4f;
        const Insets border = Border();
        const Vec2 near(border.left, border.bottom);
        const Vec2 far(border.right, border.top);
        // A bar with no room for both its ends dwindles to a dot, which stays inside a rounded track.
        const Vec2 room = filled.Size() / glm::max(border.Total(), Vec2(NarrowestMiddle));
        // With end borders of 20 each at scale 1, a bar 40 high that is filled to a width of 20
        // has room for 0.5. The place becomes 20 by 20: the height is halved, and the width is
        // held at the two shrunken ends.
        const float scale = std::min({_sliceScale, room.x, room.y});
        const Rect place =
            Rect::Around(filled.Centre(), glm::max(filled.Size() * (scale / _sliceScale), border.Total() * scale));

        const Vec2 middle = near / _picture.size;
        // Where the borders meet inside the picture, the middle would have no width and PaintPiece
        // would skip it, leaving a hole in a stretched image. The far cut therefore stays a sliver
        // beyond the near one.
        const std::array cuts{Vec2(0), middle, glm::max(1.0f - far / _picture.size, middle + NarrowestMiddle), Vec2(1)};
        const std::array edges{place.min, place.min + near * scale, place.max - far * scale, place.max};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                PaintPiece({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                           {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}});
            }
        }
    }

    // A fan about the centre, in eighths of a turn so that no triangle cuts a corner.
    void PaintSweep() const {
        constexpr float Eighth = 0.125f;
        // An amount of 0.3 makes three triangles, ending at 0.125, 0.25 and 0.3 of a turn.
        for (float from = 0; from < _amount; from += Eighth) {
            const float to = std::min(from + Eighth, _amount);
            _context.list.AddTriangle(_region, {VertexAt(Anchor::Centre), VertexAt(RimAt(from)), VertexAt(RimAt(to))});
        }
    }

    Vec2 RimAt(float turns) const {
        const float angle = 2 * Pi * (_image.fillMethod == FillMethod::Clockwise ? turns : -turns);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by twice the longer component moves the point from the circle to the edge of
        // the unit square. An eighth of a turn clockwise has two equal components, which become
        // 0.5 each and reach the upper right corner.
        return Anchor::Centre + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
    }

    Vertex VertexAt(Vec2 fraction) const {
        const Vec2 point = _rect.min + _rect.Size() * fraction;
        // The same fraction serves as the position in the picture and in the rectangle, so a sweep
        // uncovers the picture without distorting it.
        return {_context.toPixels.MapPoint(point), fraction, ColorAt(point.y)};
    }

    const Image& _image;
    const GraphicContext& _context;
    PictureInfo _picture;
    Rect _rect;
    // The size of the whole picture at the scale it is painted, in canvas units. For a sliced
    // picture it differs from the rectangle, whose middle is stretched.
    Vec2 _rasterSize;
    // 0 for a picture that is drawn in one piece.
    float _sliceScale = 0;
    float _amount = 1;
    AtlasRegion _region;
    Color _top;
    Color _bottom;
};

}  // namespace

void Image::Prewarm() const {
    if (!sprite) return;
    const PictureInfo& picture = Pictures().Info(sprite);
    const Vec2 size = Transform().Size();
    Vec2 rasterSize = size;
    if (keepAspect) {
        const Vec2 fit = size / picture.size;
        rasterSize = picture.size * std::min(fit.x, fit.y);
    } else if (picture.IsSliced() && !IsRadial(fillMethod)) {
        rasterSize = picture.size * SliceScaleOf(*this, picture, size);
    }
    // An element without an area has nothing to rasterise.
    if (rasterSize.x <= 0 || rasterSize.y <= 0) return;
    Atlas& atlas = App().graphics->atlas;
    atlas.Prewarm(sprite, rasterSize);
    if (effect == ColorEffect::Grey) atlas.Prewarm(sprite, rasterSize, PictureVariant::Grey);
    if (effect == ColorEffect::Flash) atlas.Prewarm(sprite, rasterSize, PictureVariant::Silhouette);
}

float Image::PreferredWidth() const {
    return sprite ? Pictures().Info(sprite).size.x : 0;
}

float Image::PreferredHeight(float width) const {
    if (!sprite) return 0;
    const Vec2 size = Pictures().Info(sprite).size;
    // The height follows the width that is offered: a picture of 100 by 50 asks for 150 at a width
    // of 300.
    return keepAspect ? width * size.y / size.x : size.y;
}

void Image::Draw(const GraphicContext& context) const {
    if (context.rect.IsEmpty() || (keepAspect && !sprite)) return;
    const Color top = context.color;
    // Multiplying the alphas lets the groups' fading, already in the context's colour, reach the
    // bottom as well.
    const Color bottom = bottomColor ? bottomColor->WithAlpha(bottomColor->a * top.a) : top;
    const float factor = effect == ColorEffect::None ? 0 : Clamp01(effectFactor);
    const Color fade = White.WithAlpha(factor);

    Painter painter(*this, context);
    // At full strength the effect's coat replaces the plain one. At 0.25 the plain coat goes first
    // and the effect covers it with a quarter of its alpha; at 0 Paint drops the effect's coat.
    if (factor < 1) painter.Paint(PictureVariant::Plain, top, bottom);
    if (effect == ColorEffect::Grey) {
        painter.Paint(PictureVariant::Grey, Greyed(top) * fade, Greyed(bottom) * fade);
    } else if (effect == ColorEffect::Flash) {
        const Color flash = effectColor * fade;
        // The image's own colours give just their alpha here, so the flash keeps its hue but fades
        // with the image.
        painter.Paint(PictureVariant::Silhouette, flash * White.WithAlpha(top.a), flash * White.WithAlpha(bottom.a));
    }
}

}  // namespace quenvald
