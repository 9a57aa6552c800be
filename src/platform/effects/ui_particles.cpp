/*
 * Steps a particle source on unscaled time and paints it with the transform, density and colour of
 * its interface element.
 */
#include "platform/effects/ui_particles.h"

#include "platform/app/application.h"
#include "platform/graphics/graphics.h"

namespace quenvald {

void UiParticles::LateUpdate() {
    Advance(Time::UnscaledDeltaTime());
}

void UiParticles::Draw(const GraphicContext& context) const {
    // `context.toPixels` starts from the element's own space, so world particles are first brought
    // back into it.
    const Affine toPixels = IsLocal() ? context.toPixels : context.toPixels * Object().ToWorld().Inverse();
    Paint(context.list, App().graphics->atlas, toPixels, context.pixelsPerUnit, context.color);
}

}  // namespace quenvald
