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

// Names the class of a component, so that finding one compares two numbers and not the names of types. Each class
// draws its number the first time that it is asked for.
using ComponentType = std::uint16_t;
ComponentType NewComponentType();
template <class T>
ComponentType ComponentTypeOf() {
    static const ComponentType type = NewComponentType();
    return type;
}

// One piece of behaviour or appearance on a scene object, made by SceneObject::Add. Its constructor cannot reach the
// object yet; set-up belongs in Created.
class Component : public Trackable {
public:
    virtual ~Component();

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
    static constexpr std::uint8_t PhasesOf() {
        return (InheritsFixedUpdate<T> ? 0 : 1) | (InheritsUpdate<T> ? 0 : 2) | (InheritsAnimate<T> ? 0 : 4) |
               (InheritsLateUpdate<T> ? 0 : 8);
    }
    void LeaveRosters();

    // Tells the component whatever it has not yet heard about its object's and its own state.
    void CatchUp();
    // Whatever its object does, a component switched off that has been created has nothing to hear: it neither
    // starts nor stops running.
    bool IsIdle() const { return !_wired || (_created && !_enabled && !_running && !_removed); }
    void JoinPhases();
    void Start();
    void Retire();

    // A crowded scene holds a hundred thousand components, so the base takes one cache line: what a frame asks of a
    // component lies beside its class's table, and its own fields begin on the next line.
    SceneObject* _object = nullptr;
    ComponentType _type = 0;
    std::uint8_t _phases = 0;  // one bit for each phase that its class overrides
    bool _enabled : 1 = true;
    bool _wired : 1 = false;
    bool _created : 1 = false;
    bool _running : 1 = false;
    bool _started : 1 = false;
    bool _removed : 1 = false;
    bool _retired : 1 = false;
    std::uint32_t _routineEpoch = 0;
    std::uint32_t _delayedCallEpoch = 0;
    // In the world's rosters, which it leaves itself.
    std::array<Roster<Component>::Place, PhaseCount> _phasePlaces;
    Roster<Component>::Place _startPlace;
};

}  // namespace quenvald
