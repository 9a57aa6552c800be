#pragma once

#include <array>
#include <deque>
#include <vector>

#include "platform/tween/tween_state.h"

namespace quenvald {

class FrameClock;

// Keeps the running tweens and advances them once a frame. Their states are reused, and chained by target, so that
// finding one target's tweens does not look through everybody's.
class Tweener final {
public:
    bool unscaledByDefault = false;

    TweenState& Start(const Trackable& target);
    static Tween HandleOf(const TweenState& state);
    // Null once it has ended.
    TweenState* Running(Tween tween);

    // Those that callbacks start meanwhile wait for the next frame.
    void Advance(const FrameClock& clock);

    // Visits a target's running tweens in the order of starting, but not those that the visitor starts.
    template <class Visitor>
    void ForEachOf(const Trackable& target, Visitor&& visit) {
        const std::uint64_t newest = _lastId;
        for (TweenState* state = BucketOf(&target).first; state && state->id <= newest; state = state->nextInBucket) {
            if (state->target == &target && state->IsRunning()) visit(*state);
        }
    }

private:
    static constexpr int BucketBits = 12;

    struct Bucket {
        TweenState* first = nullptr;
        TweenState* last = nullptr;
    };

    Bucket& BucketOf(const Trackable* target);
    void Chain(TweenState& state);
    void Sweep();

    // It outlasts the application, so that a handle left over from an earlier one names nothing.
    static inline std::uint64_t _lastId = 0;

    std::deque<TweenState> _states;
    std::vector<TweenState*> _started;
    std::vector<TweenState*> _spent;
    std::vector<TweenState*> _free;
    std::array<Bucket, 1 << BucketBits> _buckets;
};

}  // namespace quenvald
