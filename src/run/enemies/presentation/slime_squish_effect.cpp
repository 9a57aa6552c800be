/*
 * Scales the jelly node with a damped spring that chases the squish value held in the body's
 * material. A landing holds that value at 1 for squishImpactDuration and then drops it to 0, while
 * LateUpdate follows it frame by frame. Without doSquish no material is fetched and the jelly is
 * never scaled.
 */
#include "run/enemies/presentation/slime_squish_effect.h"

#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"

namespace quenvald {
namespace {

constexpr float Stiffness = 520;
constexpr float Damping = 11;
// A longer step would throw the spring off.
constexpr float LongestStep = 1.0f / 30;
constexpr Vec3 FullSquish{0.1f, -0.1f, 0};

}  // namespace

void SlimeSquishEffect::DoGroundSquish() {
    if (!_material) return;
    // Otherwise an earlier landing's routine could end during this one and clear its value too
    // soon.
    StopAllRoutines();
    StartRoutine(Squish());
}

void SlimeSquishEffect::Created() {
    if (doSquish) _material = &slimeBody->MaterialInstance();
}

void SlimeSquishEffect::Enabled() {
    if (_material) _material->SetFloat(shader::SquishValue, 0);
    _flatness = _flatteningSpeed = 0;
}

void SlimeSquishEffect::LateUpdate() {
    if (!_material) return;
    const float step = std::min(Time::DeltaTime(), LongestStep);
    const float pull = (_material->GetFloat(shader::SquishValue) - _flatness) * Stiffness;
    // Speed changes before flatness, which then uses the new speed. From rest with the value at 1,
    // a step of 1/60 s gives a speed of 8.67 and a flatness of 0.14.
    _flatteningSpeed += (pull - _flatteningSpeed * Damping) * step;
    _flatness += _flatteningSpeed * step;
    jelly->SetLocalScale(Vec3(1) + FullSquish * _flatness);
}

Routine SlimeSquishEffect::Squish() {
    _material->SetFloat(shader::SquishValue, 1);
    co_await Seconds(squishImpactDuration);
    _material->SetFloat(shader::SquishValue, 0);
}

}  // namespace quenvald
