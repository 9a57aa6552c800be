#include "platform/scene/scheduler.h"

#include <algorithm>

#include "platform/scene/component.h"
#include "platform/time/time.h"

namespace quenvald {
namespace {

// Thirty frames of 1/60 s must count as half a second, whichever way their sum was rounded.
constexpr double TimeTolerance = 1e-5;
// A heavy fight starts a few routines with every hit, and those that end keep their place until the end of the frame,
// so a frame of a hundred enemies holds a few thousand. Room for them from the start means that the fight's busiest
// frame, wherever it comes, allocates nothing.
constexpr std::size_t UsualPeak = 4096;

}  // namespace

Scheduler::Scheduler(const FrameClock& clock) : _clock(clock) {
    _entries.reserve(UsualPeak);
    _spent.reserve(UsualPeak);
    _dueAtFrameEnd.reserve(UsualPeak);
}

RoutineHandle Scheduler::Start(Routine routine, Component& owner, const std::uint32_t& epoch) {
    const std::uint64_t id = ++_lastId;
    _entries.push_back({id, std::move(routine), owner, &epoch, epoch});
    Resume(_entries.size() - 1);
    return RoutineHandle(id);
}

void Scheduler::Stop(std::uint64_t id) {
    if (Entry* entry = Find(id)) entry->ended = true;
}

bool Scheduler::IsRunning(std::uint64_t id) {
    const Entry* entry = Find(id);
    return entry && entry->IsRunning();
}

void Scheduler::ResumeDue() {
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (_entries[i].IsRunning() && IsDue(_entries[i])) Resume(i);
    }
}

void Scheduler::ResumeAtEndOfFrame() {
    // Chosen first: one that asks for the end of the frame from here on means the next frame's.
    _dueAtFrameEnd.clear();
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].IsRunning() && _entries[i].Waiting().kind == Wait::Kind::FrameEnd) _dueAtFrameEnd.push_back(i);
    }
    for (const std::size_t i : _dueAtFrameEnd) {
        if (_entries[i].IsRunning()) Resume(i);
    }
}

void Scheduler::Sweep() {
    // They are freed only once the list is whole again, since their locals may start and stop others as they go. One
    // pass both sets them aside and closes the gaps, as a busy frame leaves thousands.
    std::size_t kept = 0;
    for (Entry& entry : _entries) {
        if (!entry.IsRunning()) {
            _spent.push_back(std::move(entry.routine));
        } else if (&entry != &_entries[kept++]) {
            _entries[kept - 1] = std::move(entry);
        }
    }
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(kept), _entries.end());
    _spent.clear();
}

void Scheduler::StopAll() {
    while (!_entries.empty()) {
        for (Entry& entry : _entries) {
            entry.ended = true;
        }
        Sweep();
    }
}

Scheduler::Entry* Scheduler::Find(std::uint64_t id) {
    const auto found = std::lower_bound(_entries.begin(), _entries.end(), id,
                                        [](const Entry& entry, std::uint64_t wanted) { return entry.id < wanted; });
    return found != _entries.end() && found->id == id ? &*found : nullptr;
}

bool Scheduler::IsDue(const Entry& entry) const {
    if (entry.waitFrame == _clock.frame) return false;
    switch (entry.Waiting().kind) {
        case Wait::Kind::Scaled:
            return _clock.time + TimeTolerance >= entry.dueTime;
        case Wait::Kind::Real:
            return _clock.unscaledTime + TimeTolerance >= entry.dueTime;
        case Wait::Kind::Frame:
            return true;
        case Wait::Kind::Condition:
            return entry.Waiting().condition();
        case Wait::Kind::FrameEnd:
            break;
    }
    return false;
}

// Takes an index because the routine may start others, which moves the entries.
void Scheduler::Resume(std::size_t index) {
    bool waiting = false;
    try {
        waiting = Routine::Resume(_entries[index].routine._coroutine);
    } catch (...) {
        _entries[index].ended = true;
        throw;
    }

    Entry& entry = _entries[index];
    if (!waiting) {
        entry.ended = true;
        return;
    }
    const Wait& wait = entry.Waiting();
    entry.waitFrame = _clock.frame;
    entry.dueTime = (wait.kind == Wait::Kind::Real ? _clock.unscaledTime : _clock.time) + wait.seconds;
}

}  // namespace quenvald
