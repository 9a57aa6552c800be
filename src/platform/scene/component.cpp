#include "platform/scene/component.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "platform/app/application.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace quenvald {
namespace {

Routine DelayedCall(float seconds, std::function<void()> callback) {
    co_await Seconds(seconds);
    callback();
}

}  // namespace

// A crowd reads every component's first line each frame, and the base fills exactly that line.
static_assert(sizeof(void*) != 8 || sizeof(Component) == 64);

ComponentType NewComponentType() {
    static std::atomic<ComponentType> last = 0;
    const ComponentType type = ++last;
    if (type == 0) throw std::length_error("too many classes of component");
    return type;
}

// Every way out of the world switches a component off first, and a world that goes clears the places itself: this is
// only so that no roster could ever be left holding a component that has died.
Component::~Component() {
    const auto taken = [](const Roster<Component>::Place& place) { return place.IsTaken(); };
    if (taken(_startPlace) || std::ranges::any_of(_phasePlaces, taken)) LeaveRosters();
}

void Component::SetComponentEnabled(bool enabled) {
    _enabled = enabled;
    CatchUp();
}

void Component::RemoveComponent() {
    if (_removed) return;
    _removed = true;
    StopAllRoutines();
    CatchUp();
    App().world->_doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_removed || !_object->IsActiveInHierarchy()) return {};
    return App().scheduler->Start(std::move(routine), *this, _routineEpoch);
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> callback) {
    return App().scheduler->Start(DelayedCall(seconds, std::move(callback)), *this, _delayedCallEpoch);
}

void Component::CatchUp() {
    if (!_wired) return;
    if (!_created && !_removed && _object->IsActiveInHierarchy()) {
        _created = true;
        Created();
    }

    const bool running = _created && _enabled && !_removed && _object->IsActiveInHierarchy();
    if (running == _running) return;
    _running = running;
    if (running) {
        JoinPhases();
        Enabled();
        return;
    }
    LeaveRosters();
    Disabled();
}

void Component::LeaveRosters() {
    World& world = *App().world;
    world._unstarted.Leave(_startPlace);
    for (std::size_t phase = 0; phase < PhaseCount; ++phase) {
        world._phases[phase].Leave(_phasePlaces[phase]);
    }
}

void Component::JoinPhases() {
    World& world = *App().world;
    if (!_started) {
        world._unstarted.Join(*this, _startPlace);
        return;
    }
    for (std::size_t phase = 0; phase < PhaseCount; ++phase) {
        if (_phases & (1u << phase)) world._phases[phase].Join(*this, _phasePlaces[phase]);
    }
}

void Component::Start() {
    App().world->_unstarted.Leave(_startPlace);
    _started = true;
    JoinPhases();
    Started();
}

void Component::Retire() {
    if (_retired) return;
    _retired = true;
    if (_created) Destroyed();
    Expire();
}

}  // namespace quenvald
