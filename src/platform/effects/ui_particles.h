#pragma once

#include "platform/effects/particle_source.h"
#include "platform/ui/graphic.h"

namespace quenvald {

// Particles inside the interface, for chests and celebrations. They start from the element's pivot, are measured in
// canvas units and run on real time. Like any graphic they are ordered, clipped and faded with their element.
class UiParticles final : public Graphic, public ParticleSource {
public:
    explicit UiParticles(ParticleSettings initial = {}) : ParticleSource(std::move(initial), ParticleSpace::Local) {}

    void Enabled() override { SwitchOn(); }
    void LateUpdate() override;
    void Disabled() override { SwitchOff(); }
    void Draw(const GraphicContext& context) const override;

private:
    const SceneObject& Carrier() const override { return Object(); }
};

}  // namespace quenvald
