/*
 * Paints the text field's arranged text at the object's depth, skipping objects that are not in
 * front of the view.
 */
#include "platform/text/world_label.h"

#include "platform/graphics/material.h"
#include "platform/scene/scene_object.h"
#include "platform/text/text_painter.h"

namespace quenvald {

void WorldLabel::Draw(const DrawContext& context) {
    const float z = Object().Position().z;
    if (!context.view.IsInFront(z)) return;

    // Applied from right to left: the shift by half the box puts its middle on the object's origin
    // before placing and projecting.
    const Affine toPixels = context.view.PlaneToScreen(z) * Object().ToWorld() * Affine{.origin = BoxSize() / -2.0f};
    const Color tinted = color * CurrentShade().tint.At(Vec2(0.5f));
    PaintText(context.list, Arranged(), style, toPixels, tinted, {PixelsPerUnitOf(toPixels), GlyphSizes::Stepped});
}

}  // namespace quenvald
