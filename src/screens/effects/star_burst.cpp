/*
 * Sets up a particle effect whose spread, speed and pull all scale with one distance.
 */
#include "screens/effects/star_burst.h"

#include "platform/kit/containers.h"

namespace quenvald {

UiParticles& AddStarBurst(SceneObject& parent, std::string name, float reach) {
    // A reach of 100 gives 28 stars a starting radius of 20, speeds from 100 to 300 and a gravity
    // of 100.
    const ParticleSettings stars{.sprite = "fx/star",
                                 .burst = 28,
                                 .lifetime = {0.6f, 1.1f},
                                 .radius = reach / 5,
                                 .speed = {reach, 3 * reach},
                                 .gravity = reach,
                                 .drag = 2.5f,
                                 .size = {18, 42},
                                 .spin = {-300, 300},
                                 .colors = {kit::Palette::Gold, kit::Palette::Cream, kit::Palette::Sky}};
    return kit::Overlay(AddElement(parent, std::move(name))).SetSize(Vec2(0)).Add<UiParticles>(stars);
}

}  // namespace quenvald
