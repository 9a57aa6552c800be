/*
 * Draws one picture as up to three quads on the same rectangle: the tinted picture, a silhouette
 * over it and a rim. Draw first drops what is transparent, not in front of the camera or off the
 * screen, so the atlas is asked for a picture only when a quad will be added. The material's shade
 * may replace the renderer's own picture.
 */
#include "platform/graphics/sprite_renderer.h"

#include <algorithm>

#include "platform/graphics/atlas.h"
#include "platform/graphics/material.h"
#include "platform/graphics/picture_library.h"
#include "platform/scene/scene_object.h"

namespace quenvald {
namespace {

bool Shows(const CornerColors& colors) {
    return std::ranges::any_of(colors.corners, [](const Color& corner) { return corner.a > 0; });
}

// Scales about the middle of the bottom edge, so the foot stays put: (-1, -1) to (1, 1) stretched
// by (1, 0.5) becomes (-1, -1) to (1, 0).
Rect Stretched(const Rect& rect, Vec2 stretch) {
    const Vec2 foot(rect.Centre().x, rect.min.y);
    return {foot + (rect.min - foot) * stretch, foot + (rect.max - foot) * stretch};
}

}  // namespace

void SpriteRenderer::Draw(const DrawContext& context) {
    const float z = Object().Position().z;
    if (color.a <= 0 || !context.view.IsInFront(z)) return;

    const Shade shade = CurrentShade();
    const Sprite picture = shade.sprite ? shade.sprite : sprite;
    const CornerColors tint = shade.tint * color;
    if ((!picture && !isSolid) || !Shows(tint)) return;

    const Affine toScreen = context.view.PlaneToScreen(z) * ToWorld();
    const Rect atRest = LocalRect(picture);
    const Rect rect = Stretched(atRest, shade.stretch);
    if (!context.list.IsVisible(toScreen.MapBounds(rect))) return;

    const Vec2 density = rasterScale ? Vec2(*rasterScale * context.view.PixelsPerUnit(z))
                                     : Vec2(glm::length(toScreen.xAxis), glm::length(toScreen.yAxis));
    // Taken from the rectangle at rest, so a changing stretch does not ask the atlas for new
    // sizes.
    const Vec2 pixels = atRest.Size() * density;
    // The material's blend wins unless it is Alpha, which leaves the choice to the renderer.
    const Blend mode = shade.blend == Blend::Alpha ? blend : shade.blend;
    const auto paint = [&](PictureVariant variant, const CornerColors& colors) {
        if (!Shows(colors)) return;
        context.list.AddQuad(context.atlas.Get(picture, pixels, variant), rect, toScreen, colors, mode);
    };
    const Color fade = White.WithAlpha(tint.At(Vec2(0.5f)).a);
    paint(PictureVariant::Plain, tint);
    paint(PictureVariant::Silhouette, shade.overlay * fade);
    paint(PictureVariant::Rim, shade.rim * fade);
}

Vec2 SpriteRenderer::SizeOf(Sprite picture) const {
    if (size) return *size;
    return picture ? Pictures().Info(picture).size / CanvasUnitsPerWorldUnit : Vec2(0);
}

Rect SpriteRenderer::LocalRect(Sprite picture) const {
    const Vec2 extent = SizeOf(picture);
    // Puts the pivot on the local origin: an extent of (4, 2) with the pivot (0.5, 0) gives (-2,
    // 0) to (2, 2).
    return {-pivot * extent, (Vec2(1) - pivot) * extent};
}

Affine SpriteRenderer::ToWorld() const {
    Affine toWorld = Object().ToWorld();
    if (flipX) toWorld.xAxis = -toWorld.xAxis;
    if (flipY) toWorld.yAxis = -toWorld.yAxis;
    return toWorld;
}

}  // namespace quenvald
