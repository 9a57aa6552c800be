/*
 * Paints one picture side by side or upwards across the part of the screen that is left to it.
 * Update moves the cross-fade that FadeTo starts. Draw narrows the clip, then has Paint lay down
 * the old picture, the new one and the coats in that order. Paint works out its range of tiles
 * from the current clip, so the clip has to be pushed first.
 */
#include "run/backdrop/backdrop_layer.h"

#include <utility>

#include "platform/app/application.h"
#include "platform/app/screen.h"
#include "platform/graphics/atlas.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/picture_library.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"

namespace quenvald {
namespace {

constexpr float FadeSeconds = 1.2f;

// The share of a screen-high gradient that falls on one tile.
CornerColors TintOf(const Rect& pixels, const CornerColors& tint) {
    const float bottom = pixels.min.y / App().screen.size.y;
    const float top = pixels.max.y / App().screen.size.y;
    CornerColors colors;
    colors.corners = {tint.At({0, bottom}), tint.At({1, bottom}), tint.At({1, top}), tint.At({0, top})};
    return colors;
}

}  // namespace

void BackdropLayer::FadeTo(Sprite picture) {
    _fadingSprite = std::exchange(sprite, picture);
    // Without an old picture there is nothing to fade from, and the new one shows in full at once.
    // A _fade below 1 therefore implies a _fadingSprite, which Draw relies on when it paints that
    // one unchecked.
    _fade = _fadingSprite ? 0 : 1;
}

void BackdropLayer::Update() {
    // After 0.6 of the 1.2 seconds a fade stands at 0.5; the clamp then holds it at 1.
    _fade = Clamp01(_fade + Time::DeltaTime() / FadeSeconds);
}

void BackdropLayer::Draw(const DrawContext& context) {
    if (!sprite || !context.view.IsInFront(Object().Position().z)) return;

    Rect shown = context.list.Clip();
    if (endsAtFloor) {
        // The lower end of the floor's line, should the camera roll.
        const Affine toScreen = context.view.PlaneToScreen(0);
        const Rect world = toScreen.Inverse().MapBounds(shown);
        shown.min.y = toScreen.MapBounds({{world.min.x, 0}, {world.max.x, 0}}).min.y;
    }
    context.list.PushClip(shown);

    const Shade shade = CurrentShade();
    if (_fade < 1) Paint(context, _fadingSprite, shade, 1 - _fade);
    Paint(context, sprite, shade, _fade);
    for (const Coat coat : coats) {
        const Shade coatShade = coat({GetPropertyBlock(), *SharedMaterial(), ShaderGlobals()});
        if (coatShade.sprite) Paint(context, coatShade.sprite, coatShade, 1);
    }
    context.list.PopClip();
}

void BackdropLayer::Paint(const DrawContext& context, Sprite picture, const Shade& shade, float opacity) const {
    const Vec2 naturalSize = Pictures().Info(picture).size;
    const Vec2 size = naturalSize / CanvasUnitsPerWorldUnit;
    const Affine toScreen = context.view.PlaneToScreen(Object().Position().z) * Object().ToWorld();
    const Rect seen = toScreen.Inverse().MapBounds(context.list.Clip());
    // Always the size at rest: these pictures are too large to rasterise again for a zoom.
    const Vec2 pixels = naturalSize * App().screen.PixelsPerCanvasUnit();
    const Color fade = White.WithAlpha(opacity);

    const bool isSideways = repeat == Repeat::Sideways;
    // Sideways, copy 0 is centred on the object, hence the half; upwards it starts at the object's
    // foot. With a width of 400, x = 250 gives 1.125 and so copy 1, while x = -250 gives -0.125,
    // which floor takes to copy -1 where truncation alone would stop at 0.
    const auto tileAt = [&](Vec2 point) {
        return TruncateToInt(std::floor(isSideways ? point.x / size.x + 0.5f : point.y / size.y));
    };
    for (int tile = tileAt(seen.min); tile <= tileAt(seen.max); ++tile) {
        // An odd negative tile leaves -1, so the test is against 0 and not for 1.
        const bool isMirrored = isSideways && tile % 2 != 0;
        const Vec2 place = (isSideways ? Vec2(size.x, 0) : Vec2(0, size.y)) * static_cast<float>(tile);
        const Affine tileToScreen = toScreen * Affine::From(place, 0, {isMirrored ? -1 : 1, 1});
        const Rect rect{{-size.x / 2, 0}, {size.x / 2, size.y}};
        const Rect bounds = tileToScreen.MapBounds(rect);
        if (!context.list.IsVisible(bounds)) continue;

        context.list.AddQuad(context.atlas.Get(picture, pixels), rect, tileToScreen, TintOf(bounds, shade.tint) * fade,
                             shade.blend);
        if (showsRim) {
            context.list.AddQuad(context.atlas.Get(picture, pixels, PictureVariant::Rim), rect, tileToScreen,
                                 shade.rim * fade);
        }
    }
}

}  // namespace quenvald
