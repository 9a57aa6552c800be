#include "platform/scene/component.h"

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
    _startSeat.Leave();
    for (auto& seat : _phaseSeats) {
        seat.Leave();
    }
    Disabled();
}

void Component::JoinPhases() {
    World& world = *App().world;
    if (!_started) {
        world._unstarted.Join(*this, _startSeat);
        return;
    }
    for (std::size_t phase = 0; phase < PhaseCount; ++phase) {
        if (_phases[phase]) world._phases[phase].Join(*this, _phaseSeats[phase]);
    }
}

void Component::Start() {
    _startSeat.Leave();
    _started = true;
    JoinPhases();
    Started();
}

void Component::Retire() {
    if (std::exchange(_retired, true)) return;
    if (_created) Destroyed();
    Expire();
}

}  // namespace quenvald
