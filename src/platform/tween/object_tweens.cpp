/*
 * Builds the ready-made tweens of a scene object's position, scale and rotation. The plain ones
 * hand TweenValue a getter and a setter for one property. Punches and shakes start such a tween
 * towards the value that the object already has, and Swaying then fills its list of offsets, which
 * carries the motion. The accessors hold a reference to the object, which is also the target, so
 * the tween must not outlive it.
 */
#include "platform/app/application.h"
#include "platform/core/random.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"
#include "platform/tween/tweener.h"

namespace quenvald {
namespace {

// Anything faster lasts less than two frames and shows as flicker.
constexpr float MostSwingsPerSecond = 30;
constexpr int FewestJolts = 3;

// Makes a tween leave its start value by a number of ever smaller swings and come back to it.
template <class NextSwing>
Tween Swaying(Tween tween, TweenState::Sway sway, int wantedSwings, NextSwing nextSwing) {
    TweenState* state = App().tweener->Running(tween);
    if (!state) return tween;

    // At least one swing, and no more than the duration has room for: 0.1 seconds allow 3,
    // whatever was asked for.
    const int swings = std::max(1, std::min(wantedSwings, RoundToInt(state->duration * MostSwingsPerSecond)));
    state->sway = sway;
    // The list begins and ends with zero around the swings, so the motion leaves the start value
    // and returns to it.
    state->offsets.emplace_back(0);
    for (int i = 0; i < swings; ++i) {
        // The first swing has full strength and the last is still above zero: five swings fade by
        // 1, 0.8, 0.6, 0.4 and 0.2.
        const float fade = 1 - static_cast<float>(i) / static_cast<float>(swings);
        state->offsets.push_back(ToChannels(nextSwing(i)) * fade);
    }
    state->offsets.emplace_back(0);
    return tween;
}

}  // namespace

Tween TweenPosition(SceneObject& object, Vec3 to, float seconds) {
    return TweenValue(
        object, [&object] { return object.Position(); }, [&object](Vec3 value) { object.SetPosition(value); }, to,
        seconds);
}

Tween TweenLocalPosition(SceneObject& object, Vec3 to, float seconds) {
    return TweenValue(
        object, [&object] { return object.LocalPosition(); }, [&object](Vec3 value) { object.SetLocalPosition(value); },
        to, seconds);
}

Tween TweenScale(SceneObject& object, Vec3 to, float seconds) {
    return TweenValue(
        object, [&object] { return object.LocalScale(); }, [&object](Vec3 value) { object.SetLocalScale(value); }, to,
        seconds);
}

Tween TweenScale(SceneObject& object, float to, float seconds) {
    return TweenScale(object, Vec3(to), seconds);
}

Tween TweenRotation(SceneObject& object, float toDegrees, float seconds) {
    return TweenValue(
        object, [&object] { return object.LocalRotation(); },
        [&object](float value) { object.SetLocalRotation(value); }, toDegrees, seconds);
}

Tween PunchScale(SceneObject& object, Vec3 strength, float seconds, int vibrato, float elasticity) {
    // Even swings go out and odd ones back. Five swings at an elasticity of 0.5 reach 1, -0.4,
    // 0.6, -0.2 and 0.2 times the strength, fading included.
    return Swaying(TweenScale(object, object.LocalScale(), seconds), TweenState::Sway::Scale, vibrato,
                   [&](int swing) { return swing % 2 == 0 ? strength : -strength * Clamp01(elasticity); });
}

Tween ShakePosition(SceneObject& object, float strength, float seconds, int vibrato, float randomness) {
    const auto get = [&object] { return Vec2(object.LocalPosition()); };
    // Takes z afresh at each write, so that depth changes made during the shake are kept.
    const auto set = [&object](Vec2 place) { object.SetLocalPosition({place, object.LocalPosition().z}); };
    // The count grows with the length, so half a second at 10 gives 5 jolts. Swaying may still
    // lower it for a very short shake.
    const int jolts = std::max(FewestJolts, RoundToInt(seconds * static_cast<float>(vibrato)));

    float degrees = Random::Cosmetic().Range(0.0f, 360.0f);
    return Swaying(TweenValue(object, get, set, get(), seconds), TweenState::Sway::Position, jolts, [&](int) {
        // The angle carries over from jolt to jolt: half a turn reverses the direction and the
        // random part bends it. This relies on Swaying asking for the swings in order.
        degrees += 180 + Random::Cosmetic().Range(-randomness, randomness);
        return Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees))) * strength;
    });
}

}  // namespace quenvald
