/*
 * Hands out tween states, moves them forward and takes them back once they are over. Start draws
 * on the free list and chains the state under its target; Advance seeks what has started, then
 * Sweep rebuilds the chains and recycles whatever has ended.
 */
#include "platform/tween/tweener.h"

#include "platform/time/time.h"

namespace quenvald {
namespace {

const TweenState& Outermost(const TweenState& state) {
    return state.parent ? Outermost(*state.parent) : state;
}

}  // namespace

TweenState& Tweener::Start(const Trackable& target) {
    if (_free.empty()) {
        _free.push_back(&_states.emplace_back());
        _free.back()->slot = _states.size() - 1;
    }
    TweenState& state = *_free.back();
    _free.pop_back();

    // Ids grow in starting order, as do the chains, so ForEachOf can stop at the first newer one.
    state.id = ++_lastId;
    state.target = &target;
    state.life = target.Life();
    state.unscaled = unscaledByDefault;
    _started.push_back(&state);
    Chain(state);
    return state;
}

Tween Tweener::HandleOf(const TweenState& state) {
    Tween tween;
    tween._slot = state.slot;
    tween._id = state.id;
    return tween;
}

TweenState* Tweener::Running(Tween tween) {
    if (tween._slot >= _states.size()) return nullptr;
    TweenState& state = _states[tween._slot];
    return state.id == tween._id && state.IsRunning() ? &state : nullptr;
}

void Tweener::Advance(const FrameClock& clock) {
    for (std::size_t i = 0, count = _started.size(); i < count; ++i) {
        TweenState& state = *_started[i];
        const float delta = state.unscaled ? clock.unscaledDelta : clock.delta;
        // A sequence seeks its own children, so they are not stepped here.
        if (state.parent || delta <= 0) continue;
        state.elapsed += delta;
        state.Seek(state.elapsed);
    }
    Sweep();
}

Tweener::Bucket& Tweener::BucketOf(const Trackable* target) {
    constexpr std::uint64_t GoldenRatio = 0x9e3779b97f4a7c15;
    // The product's top 12 bits give an index from 0 to 4095.
    return _buckets[(reinterpret_cast<std::uintptr_t>(target) * GoldenRatio) >> (64 - BucketBits)];
}

void Tweener::Chain(TweenState& state) {
    Bucket& bucket = BucketOf(state.target);
    (bucket.last ? bucket.last->nextInBucket : bucket.first) = &state;
    bucket.last = &state;
    state.nextInBucket = nullptr;
}

void Tweener::Sweep() {
    std::erase_if(_started, [this](TweenState* state) {
        BucketOf(state->target) = {};
        // A finished child stays while its sequence runs, since another loop may rewind it.
        if (Outermost(*state).IsRunning()) return false;
        _spent.push_back(state);
        return true;
    });
    for (TweenState* state : _started) {
        Chain(*state);
    }
    // Last, since freeing what the callbacks captured may run code that uses tweens.
    for (TweenState* state : _spent) {
        // Reset before it is listed as free, so that code run meanwhile cannot be handed this
        // state.
        state->Recycle();
        _free.push_back(state);
    }
    _spent.clear();
}

}  // namespace quenvald
