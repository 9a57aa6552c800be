#pragma once

#include "platform/effects/particle_source.h"
#include "platform/graphics/renderer.h"

namespace quenvald {

// Particles in the world, all at its object's depth. Switching it off stops it and takes its particles away, so an
// effect that has to outlive a pooled object belongs on an emitter of the scene, through BurstAt.
class ParticleEmitter final : public Renderer, public ParticleSource {
public:
    explicit ParticleEmitter(ParticleSettings initial = {})
        : ParticleSource(std::move(initial), ParticleSpace::World) {}

    // Multiplies the colours of all its particles.
    Color color;

    void Enabled() override;
    void LateUpdate() override;
    void Disabled() override;
    void Draw(const DrawContext& context) override;

private:
    const SceneObject& Carrier() const override { return Object(); }
};

}  // namespace quenvald
