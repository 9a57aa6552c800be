#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/animation/animated_property.h"
#include "platform/animation/curve.h"
#include "platform/core/symbol.h"

namespace quenvald {

template <class Value>
struct Keyframe {
    float time = 0;
    Value value{};
};

// The course of one property of one part.
struct AnimationTrack {
    enum class Mix { Add, Multiply, Replace };

    // The property's value at a time, given what it is without this track.
    Channels Evaluate(float time, Channels base) const;

    Symbol part;
    const AnimatedProperty* property = nullptr;
    Mix mix = Mix::Replace;
    // A channel that never changes has no curve, only its first value.
    Channels first{0};
    std::array<Curve, 4> curves;
    float endTime = 0;
    Symbol driver;
    // Its place among the AnimationSet's targets.
    std::size_t target = 0;
};

// A named piece of animation: keyframes, in seconds, for the parts of a rig. A part is named by any object below the
// animator's, or by "" for that object itself; a rig that lacks it skips the track. Moves, turns and scales count from
// the rig's rest pose, so one clip serves many rigs. It lasts until its last keyframe and then holds its pose.
//
//     AnimationClip("Bounce").Scale("Body", {{0, {1.3f, 0.7f}}, {0.2f, 1}}).Event(0, "Thud").Then("Idle")
//     AnimationClip("Blink").Set<&SpriteRenderer::sprite>("Eyes", {{0, "eyes/shut"}, {0.1f, "eyes/open"}})
class AnimationClip final {
public:
    template <class Value>
    using Keys = std::initializer_list<Keyframe<Value>>;
    using Shape = Curve::Shape;

    struct Offset {
        float x = 0;
        float y = 0;
        float z = 0;
    };

    // One number scales both ways.
    struct Stretch {
        Stretch(float both) : x(both), y(both) {}
        Stretch(float wide, float high) : x(wide), y(high) {}
        float x;
        float y;
    };

    struct TimedEvent {
        float time = 0;
        Symbol name;
    };

    explicit AnimationClip(Symbol clipName) : name(clipName) {}

    AnimationClip& Move(Symbol part, Keys<Offset> keys, Shape shape = Shape::Smooth);
    AnimationClip& Turn(Symbol part, Keys<float> degrees, Shape shape = Shape::Smooth);
    AnimationClip& Scale(Symbol part, Keys<Stretch> keys, Shape shape = Shape::Smooth);
    AnimationClip& Show(Symbol part, Keys<bool> keys);

    // Any number, vector, colour, switch or sprite of a part's component, named by its field or by getter and setter.
    template <auto Getter, auto Setter = Getter>
    AnimationClip& Set(Symbol part, Keys<typename PropertyOf<Getter, Setter>::Value> keys,
                       Shape shape = Shape::Smooth) {
        using Of = PropertyOf<Getter, Setter>;
        return AddTrack(part, Of::Property, AnimationTrack::Mix::Replace, Packed(keys, Of::Pack), shape);
    }

    // The same as factors on the rest value: from White to Transparent fades a part of any colour.
    template <auto Getter, auto Setter = Getter>
    AnimationClip& Multiply(Symbol part, Keys<typename PropertyOf<Getter, Setter>::Value> keys,
                            Shape shape = Shape::Smooth) {
        using Of = PropertyOf<Getter, Setter>;
        static_assert(!Of::Property.isDiscrete);
        return AddTrack(part, Of::Property, AnimationTrack::Mix::Multiply, Packed(keys, Of::Pack), shape);
    }

    // The track added last follows a float parameter instead of time: its keyframes lie at the parameter's values.
    AnimationClip& DrivenBy(Symbol parameter);

    // Raises the animator's onEvent on the way.
    AnimationClip& Event(float time, Symbol event);
    AnimationClip& Loop();
    // Makes it last at least this long.
    AnimationClip& Lasting(float seconds);
    // What its layer plays when it ends.
    AnimationClip& Then(Symbol clip);
    // Its speed is this float parameter, once that is set.
    AnimationClip& SpeedBy(Symbol parameter);
    // How long the pose before it takes to give way.
    AnimationClip& FadeIn(float seconds);

    float Length() const;

    Symbol name;
    std::vector<AnimationTrack> tracks;
    std::vector<TimedEvent> events;
    bool loops = false;
    float leastLength = 0;
    Symbol next;
    Symbol speedParameter;
    float fadeSeconds = 0.06f;

private:
    template <class Value, class Pack>
    static std::vector<Keyframe<Channels>> Packed(Keys<Value> keys, Pack pack) {
        std::vector<Keyframe<Channels>> packed;
        for (const Keyframe<Value>& key : keys) {
            packed.push_back({key.time, pack(key.value)});
        }
        return packed;
    }

    AnimationClip& AddTrack(Symbol part, const AnimatedProperty& property, AnimationTrack::Mix mix,
                            std::span<const Keyframe<Channels>> keys, Shape shape);
};

}  // namespace quenvald
