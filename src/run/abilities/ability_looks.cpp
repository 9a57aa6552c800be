/*
 * Hangs a particle emitter on a child of the hero and lets a fury signal drive its rate.
 */
#include "run/abilities/ability_looks.h"

#include "platform/effects/particle_emitter.h"
#include "run/arena/layers.h"

namespace quenvald {
namespace {

constexpr float FlamesPerSecondAtFullFury = 110;

}  // namespace

void AddRageFlames(SceneObject& hero, Signal<float>& onFuryChanged) {
    SceneObject& object = hero.AddChild("Rage");
    object.SetLocalPosition({0, 30, 0});
    auto& flames = object.Add<ParticleEmitter>(ParticleSettings{
        .sprite = "fx/fire",
        .lifetime = {0.35f, 0.6f},
        .area = {58, 48},
        .spread = 24,
        .speed = {50, 90},
        .size = {16, 28},
        .sizeOverLife = {{0, 0.4f}, {0.25f, 1}, {1, 0.2f}},
        .colors = {Color::Rgb(0xe8354d), Color::Rgb(0xff5a3c), Color::Rgb(0xffa41f)},
        .space = ParticleSpace::Local,
    });
    flames.sortingLayer = SortingLayers::Hero - 1;
    flames.Play();
    // A fury of 0.5 gives 55 particles a second and 0 gives none. The value is not clamped, and
    // the rate stays at its initial setting until the signal is first raised.
    onFuryChanged.Subscribe(flames, [&flames](float fury) { flames.settings.rate = fury * FlamesPerSecondAtFullFury; });
}

}  // namespace quenvald
