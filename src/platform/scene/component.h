#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "platform/core/handle.h"
#include "platform/core/roster.h"
#include "platform/scene/routine.h"

namespace quenvald {

class Collider;
class Component;
class SceneObject;

// The calls that a component can receive every frame.
enum class Phase { FixedUpdate, Update, Animate, LateUpdate };
inline constexpr std::size_t PhaseCount = 4;

// An override has another type than the base's method or, when it is private, cannot be named at all.
template <class T>
concept InheritsFixedUpdate = std::same_as<decltype(&T::FixedUpdate), void (Component::*)()>;
template <class T>
concept InheritsUpdate = std::same_as<decltype(&T::Update), void (Component::*)()>;
template <class T>
concept InheritsAnimate = std::same_as<decltype(&T::Animate), void (Component::*)()>;
template <class T>
concept InheritsLateUpdate = std::same_as<decltype(&T::LateUpdate), void (Component::*)()>;
template <class T>
concept InheritsTriggerEntered = std::same_as<decltype(&T::TriggerEntered), void (Component::*)(Collider&)>;
template <class T>
concept InheritsTriggerExited = std::same_as<decltype(&T::TriggerExited), void (Component::*)(Collider&)>;
template <class T>
inline constexpr bool HearsTriggers = !InheritsTriggerEntered<T> || !InheritsTriggerExited<T>;

// Names the class of a component, so that finding one compares a pointer and not the names of types. Each class has a
// variable of its own, which nothing reads; it is not constant, so that no two can be folded into one.
using ComponentType = const void*;
template <class T>
inline char componentTypeTag = 0;
template <class T>
ComponentType ComponentTypeOf() {
    return &componentTypeTag<T>;
}

// One piece of behaviour or appearance on a scene object, made by SceneObject::Add. Its constructor cannot reach the
// object yet; set-up belongs in Created.
class Component : public Trackable {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *_object; }

    // Whether this is exactly of a final class, without asking for the names of types.
    template <class T>
    requires std::is_final_v<T>
    bool Is() const { return _type == ComponentTypeOf<T>(); }

    // A component runs while it is enabled and its object is active.
    void SetComponentEnabled(bool enabled);
    bool IsComponentEnabled() const { return _enabled; }
    bool IsActiveAndEnabled() const { return _running; }

    // Disables it now and takes it off its object at the end of the frame.
    void RemoveComponent();

    // Does nothing while the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++_routineEpoch; }

    // Calls back after scaled time. Unlike a routine, it also fires while the object is inactive.
    RoutineHandle CallAfter(float seconds, std::function<void()> callback);
    void CancelDelayedCalls() { ++_delayedCallEpoch; }

    // Once, when the object is first active and its whole template is wired.
    virtual void Created() {}
    virtual void Enabled() {}
    // Once, before the first update.
    virtual void Started() {}

    // A component costs nothing in the phases that it does not override.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    // After routines and tweens, for animators and the like.
    virtual void Animate() {}
    virtual void LateUpdate() {}

    virtual void Disabled() {}
    // Only after Created. What is destroyed along with it is still in memory, but handles to it may be null already.
    virtual void Destroyed() {}

    virtual void TriggerEntered(Collider& /*other*/) {}
    virtual void TriggerExited(Collider& /*other*/) {}

    virtual void FocusChanged(bool /*focused*/) {}
    virtual void PauseChanged(bool /*paused*/) {}
    virtual void Quitting() {}

    // These two come at once, also before Created and while inactive. They are for the platform's own components.
    virtual void Attached() {}
    virtual void ParentChanged(bool /*keptWorldPlacement*/) {}

private:
    friend class SceneObject;
    friend class World;

    template <class T>
    static constexpr std::array<bool, PhaseCount> PhasesOf() {
        return {!InheritsFixedUpdate<T>, !InheritsUpdate<T>, !InheritsAnimate<T>, !InheritsLateUpdate<T>};
    }

    // Tells the component whatever it has not yet heard about its object's and its own state.
    void CatchUp();
    // Whatever its object does, a component switched off that has been created has nothing to hear: it neither
    // starts nor stops running.
    bool IsIdle() const { return !_wired || (_created && !_enabled && !_running && !_removed); }
    void JoinPhases();
    void Start();
    void Retire();

    // What a frame asks of a component lies beside its class's table, in the first of its cache lines.
    SceneObject* _object = nullptr;
    ComponentType _type = nullptr;
    std::array<bool, PhaseCount> _phases{};
    bool _enabled = true;
    bool _wired = false;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _removed = false;
    bool _retired = false;
    std::uint32_t _routineEpoch = 0;
    std::uint32_t _delayedCallEpoch = 0;
    std::array<Roster<Component>::Seat, PhaseCount> _phaseSeats;
    Roster<Component>::Seat _startSeat;
};

}  // namespace quenvald
