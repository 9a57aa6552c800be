#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/handle.h"
#include "platform/scene/routine.h"

namespace quenvald {

class Component;
class FrameClock;

// Keeps the waiting routines and delayed calls, and resumes them in the order in which they were started.
class Scheduler final {
public:
    explicit Scheduler(const FrameClock& clock);

    // The routine is dropped when its owner dies or `epoch`, a counter inside the owner, changes.
    RoutineHandle Start(Routine routine, Component& owner, const std::uint32_t& epoch);
    void Stop(std::uint64_t id);
    bool IsRunning(std::uint64_t id);

    void ResumeDue();
    void ResumeAtEndOfFrame();

    // Frees what has ended. It runs before objects are freed, so that a routine's locals never outlive its owner.
    void Sweep();
    // Ends and frees every routine.
    void StopAll();

private:
    struct Entry {
        std::uint64_t id = 0;
        Routine routine;
        Handle<Component> owner;
        const std::uint32_t* epoch = nullptr;
        std::uint32_t startEpoch = 0;
        bool ended = false;
        std::uint64_t waitFrame = 0;
        double dueTime = 0;

        bool IsRunning() const { return !ended && owner && *epoch == startEpoch; }
        const Wait& Waiting() const { return routine._coroutine.promise().wait; }
    };

    Entry* Find(std::uint64_t id);
    bool IsDue(const Entry& entry) const;
    void Resume(std::size_t index);

    const FrameClock& _clock;
    std::vector<Entry> _entries;
    std::vector<std::size_t> _dueAtFrameEnd;
    std::vector<Routine> _spent;
    std::uint64_t _lastId = 0;
};

}  // namespace quenvald
