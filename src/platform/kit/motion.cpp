/*
 * Spin advances an angle every frame; PopIn starts a tween when enabled and leaves its sound to
 * LateUpdate.
 */
#include "platform/kit/motion.h"

#include "platform/scene/scene_object.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"

namespace quenvald::kit {
namespace {

constexpr float PopStartScale = 0.75f;
constexpr float PopSeconds = 0.25f;

}  // namespace

void Spin::Update() {
    const float turn = degreesPerSecond * Time::UnscaledDeltaTime();
    // The remainder keeps the angle within one turn, so it does not lose precision as it runs.
    Object().SetLocalRotation(std::fmod(Object().LocalRotation() - turn, 360.0f));
}

void PopIn::Enabled() {
    // Stops a tween left from an earlier showing, which would compete for the scale.
    KillTweens(Object());
    TweenScale(Object(), 1, PopSeconds).From(PopStartScale).SetEase(Ease::OutBack).SetUnscaled();
    _soundDue = true;
}

void PopIn::LateUpdate() {
    if (std::exchange(_soundDue, false)) PlaySound(sound);
}

}  // namespace quenvald::kit
