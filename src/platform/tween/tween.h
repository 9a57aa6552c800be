#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/animation/channels.h"
#include "platform/animation/curve.h"
#include "platform/core/handle.h"
#include "platform/tween/ease.h"

namespace quenvald {

class SceneObject;
struct TweenState;

// Names a change that runs by itself over some time. It goes on while its target is inactive and dies with it, without
// a callback; from its end on, everything here does nothing. Tweens advance in the order in which they were started,
// and their callbacks may start, kill or complete any tween. A callback that captures anything but the target needs a
// Handle to it.
//
//     TweenScale(icon, 1, 0.2f).From(0.0f).SetEase(Ease::OutBack).SetDelay(0.1f);
//     co_await TweenPosition(coin, purse, 0.5f);
class Tween {
public:
    static constexpr int Forever = -1;
    enum class Loop { Restart, Yoyo };

    Tween() = default;

    // OutQuad unless told otherwise.
    Tween SetEase(Ease ease) const;
    // The curve runs over 0..1. An empty one leaves the ease as it is.
    Tween SetEase(const Curve& curve) const;
    // The start value is read when the delay is over.
    Tween SetDelay(float seconds) const;
    // How many times it plays in all; each way of a yoyo counts. A sequence always restarts.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    // Whether it runs on through a pause. See SetTweensUnscaledByDefault.
    Tween SetUnscaled(bool unscaled = true) const;
    // Jumps to this value now and starts from it. A single number stands for all of a vector's.
    Tween From(float value) const { return FromValue(Channels(value)); }
    Tween From(Vec2 value) const { return FromValue(ToChannels(value)); }
    Tween From(Vec3 value) const { return FromValue(ToChannels(value)); }
    Tween From(Color value) const { return FromValue(ToChannels(value)); }

    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    // Stops it where it is, without its completion callback.
    void Kill() const;
    // Jumps to its end, with its completion callback.
    void Complete() const;

    bool IsRunning() const { return Running() != nullptr; }
    bool IsFinished() const { return !IsRunning(); }

private:
    friend class Sequence;
    friend class Tweener;

    Tween FromValue(Channels value) const;
    TweenState* Running() const;

    std::size_t _slot = 0;
    std::uint64_t _id = 0;
};

// Tweens, pauses and calls on one timeline. A tween is set up in full before it is added, and from then on follows
// the sequence's clock and ends with it.
//
//     StartSequence(*this).Append(TweenScale(card, 1.2f, 0.1f)).AppendInterval(1).Append(TweenScale(card, 0, 0.2f));
class Sequence final : public Tween {
public:
    Sequence() = default;

    // After all that it holds so far.
    Sequence Append(Tween tween) const;
    // Together with what was appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float atSeconds, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;

private:
    friend Sequence StartSequence(const Trackable& target);

    explicit Sequence(Tween tween) : Tween(tween) {}
};

Sequence StartSequence(const Trackable& target);

// What TweenValue comes down to.
Tween TweenChannels(const Trackable& target, std::function<Channels()> read, std::function<void(Channels)> write,
                    Channels to, float seconds);

// Tweens a float, Vec2, Vec3 or Color. Accessors that capture no more than two pointers cost no allocation.
template <class Getter, class Setter, class Value = std::decay_t<std::invoke_result_t<Getter>>>
Tween TweenValue(const Trackable& target, Getter get, Setter set, std::type_identity_t<Value> to, float seconds) {
    return TweenChannels(
        target, [get = std::move(get)] { return ToChannels(get()); },
        [set = std::move(set)](Channels value) { set(FromChannels<Value>(value)); }, ToChannels(to), seconds);
}

// For a variable that lives as long as the target, such as one of its members.
template <class Value>
Tween TweenField(const Trackable& target, Value& field, std::type_identity_t<Value> to, float seconds) {
    return TweenValue(
        target, [&field] { return field; }, [&field](Value value) { field = value; }, to, seconds);
}

// Hands the numbers from one to another to a setter, as for a counter.
template <class Setter>
Tween TweenNumber(const Trackable& target, float from, float to, float seconds, Setter set) {
    return TweenValue(
        target, [from] { return from; }, std::move(set), to, seconds);
}

// The target of these is the object.
Tween TweenPosition(SceneObject& object, Vec3 to, float seconds);
Tween TweenLocalPosition(SceneObject& object, Vec3 to, float seconds);
Tween TweenScale(SceneObject& object, Vec3 to, float seconds);
Tween TweenScale(SceneObject& object, float to, float seconds);
// Of the local rotation, by plain numbers: from 0 to 720 is two turns.
Tween TweenRotation(SceneObject& object, float toDegrees, float seconds);

// Swings the scale out by `strength` and back, `vibrato` times and ever less. The elasticity, 0..1, is how far the
// swings back pass the scale that it started from. A punch that is still under way is completed first.
Tween PunchScale(SceneObject& object, Vec3 strength, float seconds, int vibrato = 5, float elasticity = 0.5f);

// Jolts the object about its place within the picture's plane, `vibrato` times a second and ever less. Each jolt goes
// against the one before, give or take `randomness` degrees. A shake that is still under way is completed first.
Tween ShakePosition(SceneObject& object, float strength, float seconds, int vibrato = 10, float randomness = 90);

// An object and each of its components are different targets. A tween that waits out its delay counts as running.
void KillTweens(const Trackable& target);
void CompleteTweens(const Trackable& target);
bool IsTweening(const Trackable& target);

// For the tweens started from now on. An application begins with scaled time.
void SetTweensUnscaledByDefault(bool unscaled);

}  // namespace quenvald
