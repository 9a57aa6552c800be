/*
 * Ties a particle source to a scene object: switching, stepping and drawing are passed on to it,
 * with the object's depth and transform supplied at draw time.
 */
#include "platform/effects/particle_emitter.h"

#include "platform/scene/scene_object.h"
#include "platform/time/time.h"

namespace quenvald {

void ParticleEmitter::Enabled() {
    Renderer::Enabled();
    SwitchOn();
}

void ParticleEmitter::LateUpdate() {
    if (IsAlive()) Advance(settings.unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleEmitter::Disabled() {
    Renderer::Disabled();
    SwitchOff();
}

void ParticleEmitter::Draw(const DrawContext& context) {
    if (Particles().empty()) return;
    const float depth = Object().Position().z;
    const Affine plane = context.view.PlaneToScreen(depth);
    // World particles already hold world positions, so applying the object's transform to them
    // would move them twice.
    const Affine toPixels = IsLocal() ? plane * Object().ToWorld() : plane;
    // The mapped x axis is one unit long before mapping, so its length is the pixels per unit.
    Paint(context.list, context.atlas, toPixels, glm::length(toPixels.xAxis), color);
}

}  // namespace quenvald
