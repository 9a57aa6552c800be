/*
 * Draws the track, then the same fill picture once or twice, each time clipped on the right to the
 * share it shows. The flash goes first, so that the fill leaves only the lost stretch of it in
 * sight.
 */
#include "run/enemies/presentation/hp_bar_renderer.h"

#include "platform/graphics/atlas.h"
#include "platform/graphics/draw_list.h"
#include "platform/scene/scene_object.h"

namespace quenvald {
namespace {

constexpr Color FillColor = Color::Rgb(0xff5563);
constexpr Color FlashColor = Color::Rgb(0xfff8e0);
// The track's outline, as a share of the bar's width.
constexpr float Border = 0.05f;

}  // namespace

void HpBarRenderer::Draw(const DrawContext& context) {
    const Affine toScreen = context.view.PlaneToScreen(Object().Position().z) * Object().ToWorld();
    const Rect whole = Rect::Around({0, 0}, size);
    const Rect pixels = toScreen.MapBounds(whole);
    if (!context.list.IsVisible(pixels)) return;

    context.list.AddQuad(context.atlas.Get(Track, pixels.Size()), whole, toScreen);
    const AtlasRegion region = context.atlas.Get(Fill, pixels.Size());
    const auto paint = [&](float share, Color color) {
        // Shares run between the borders: on a bar 100 pixels wide, 0 ends at 5, 0.5 at 50 and 1
        // at 95.
        const float right = Lerp(pixels.min.x, pixels.max.x, Lerp(Border, 1 - Border, share));
        // Clipping the whole quad, rather than narrowing it, keeps the picture from being
        // squeezed.
        context.list.PushClip({pixels.min, {right, pixels.max.y}});
        context.list.AddQuad(region, whole, toScreen, color);
        context.list.PopClip();
    };
    if (flash > fill) paint(flash, FlashColor);
    paint(fill, FillColor);
}

}  // namespace quenvald
