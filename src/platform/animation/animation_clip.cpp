/*
 * Builds clips through chained calls and works out what their tracks give at a time. Keyframes of
 * each type are packed into four channels and end in AddTrack, which makes a curve for each
 * channel that changes. The calls return the clip itself, so one that refers to the track added
 * last depends on its place in the chain.
 */
#include "platform/animation/animation_clip.h"

#include <stdexcept>

namespace quenvald {
namespace {

using Position = PropertyOf<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>;
using Rotation = PropertyOf<&SceneObject::LocalRotation, &SceneObject::SetLocalRotation>;
using Scaling =
    PropertyOf<&SceneObject::LocalScale, static_cast<void (SceneObject::*)(Vec3)>(&SceneObject::SetLocalScale)>;

}  // namespace

// Scaling with channels (1.3, 0.7, 1, 0) on a base of (2, 2, 1, 0) gives (2.6, 1.4, 1, 0). A
// Replace track ignores the base.
Channels AnimationTrack::Evaluate(float time, Channels base) const {
    Channels value = first;
    for (int channel = 0; channel < Channels::length(); ++channel) {
        if (!curves[channel].IsEmpty()) value[channel] = curves[channel].Evaluate(time);
    }
    if (mix == Mix::Add) return base + value;
    return mix == Mix::Multiply ? base * value : value;
}

AnimationClip& AnimationClip::Move(Symbol part, Keys<Offset> keys, Shape shape) {
    const auto pack = [](Offset offset) { return Channels(offset.x, offset.y, offset.z, 0); };
    return AddTrack(part, Position::Property, AnimationTrack::Mix::Add, Packed(keys, pack), shape);
}

AnimationClip& AnimationClip::Turn(Symbol part, Keys<float> degrees, Shape shape) {
    return AddTrack(part, Rotation::Property, AnimationTrack::Mix::Add, Packed(degrees, Rotation::Pack), shape);
}

AnimationClip& AnimationClip::Scale(Symbol part, Keys<Stretch> keys, Shape shape) {
    // Depth is packed as 1, the neutral factor, so that multiplying leaves the z scale alone.
    const auto pack = [](Stretch stretch) { return Channels(stretch.x, stretch.y, 1, 0); };
    return AddTrack(part, Scaling::Property, AnimationTrack::Mix::Multiply, Packed(keys, pack), shape);
}

AnimationClip& AnimationClip::Show(Symbol part, Keys<bool> keys) {
    return Set<&SceneObject::IsActiveSelf, &SceneObject::SetActive>(part, keys);
}

AnimationClip& AnimationClip::DrivenBy(Symbol parameter) {
    // Only the track at the back is driven, so this has to come right after the call that adds it.
    if (tracks.empty()) throw std::invalid_argument("clip " + name.Text() + " has no track to drive");
    tracks.back().driver = parameter;
    return *this;
}

AnimationClip& AnimationClip::Event(float time, Symbol event) {
    // Keeps the events sorted by time. An event goes behind those of the same time, so they are
    // raised in the order they were added.
    events.insert(std::ranges::upper_bound(events, time, {}, &TimedEvent::time), {time, event});
    // An event at 0.5 after a last keyframe at 0.2 makes the clip last 0.5 seconds; otherwise the
    // clip would be over before the event's time.
    return Lasting(time);
}

AnimationClip& AnimationClip::Loop() {
    loops = true;
    return *this;
}

AnimationClip& AnimationClip::Lasting(float seconds) {
    leastLength = std::max(leastLength, seconds);
    return *this;
}

AnimationClip& AnimationClip::Then(Symbol clip) {
    next = clip;
    return *this;
}

AnimationClip& AnimationClip::SpeedBy(Symbol parameter) {
    speedParameter = parameter;
    return *this;
}

AnimationClip& AnimationClip::FadeIn(float seconds) {
    fadeSeconds = seconds;
    return *this;
}

float AnimationClip::Length() const {
    float length = leastLength;
    for (const AnimationTrack& track : tracks) {
        // The end of a driven track is a value of its parameter, not seconds: keys at speeds 0 and
        // 5 must not make the clip 5 seconds long.
        if (!track.driver) length = std::max(length, track.endTime);
    }
    return length;
}

AnimationClip& AnimationClip::AddTrack(Symbol part, const AnimatedProperty& property, AnimationTrack::Mix mix,
                                       std::span<const Keyframe<Channels>> keys, Shape shape) {
    if (keys.empty()) throw std::invalid_argument("clip " + name.Text() + " has a track without keyframes");

    // This is the key listed first, not the earliest. The order makes no difference, since the
    // value is used only for channels whose keys are all equal.
    AnimationTrack track{.part = part, .property = &property, .mix = mix, .first = keys.front().value};
    for (int channel = 0; channel < Channels::length(); ++channel) {
        std::vector<Curve::Point> points;
        bool changes = false;
        for (const Keyframe<Channels>& key : keys) {
            points.push_back({key.time, key.value[channel]});
            changes = changes || key.value[channel] != track.first[channel];
            track.endTime = std::max(track.endTime, key.time);
        }
        // Stretching from (1.3, 0.7) to (1, 1) makes curves for x and y only. A discrete property
        // has no values in between, so it steps whatever shape was asked for.
        if (changes) track.curves[channel] = Curve(points, property.isDiscrete ? Shape::Stepped : shape);
    }
    tracks.push_back(std::move(track));
    return *this;
}

}  // namespace quenvald
