/*
 * Places tweens, pauses and callbacks on a sequence's timeline. Adopt does the placing for all but
 * pauses: it ties a child to its sequence, stretches the duration and keeps the children sorted by
 * when they begin.
 */
#include <stdexcept>

#include "platform/app/application.h"
#include "platform/tween/tween.h"
#include "platform/tween/tweener.h"

namespace quenvald {
namespace {

void Adopt(TweenState& sequence, TweenState* child, double at) {
    if (!child) return;
    if (child->parent || child == &sequence) throw std::logic_error("a tween can be in one sequence only");
    child->parent = &sequence;
    child->startInParent = at;
    // The child's length is read once, here, so later changes to the child don't stretch the
    // sequence.
    sequence.duration = std::max(sequence.duration, at + child->Length());

    const auto begins = [](const TweenState* state) { return state->startInParent + state->delay; };
    // Children that begin at the same time stay in the order in which they were added.
    sequence.children.insert(std::ranges::upper_bound(sequence.children, begins(child), {}, begins), child);
}

}  // namespace

Sequence StartSequence(const Trackable& target) {
    return Sequence(Tweener::HandleOf(App().tweener->Start(target)));
}

Sequence Sequence::Append(Tween tween) const {
    // Moving the mark to the end makes Join append. After tweens of 0.5 and 0.3 seconds are
    // appended, a joined one starts at 0.5.
    if (TweenState* state = Running()) state->lastAppendedAt = state->duration;
    return Join(tween);
}

Sequence Sequence::Join(Tween tween) const {
    if (TweenState* state = Running()) Adopt(*state, tween.Running(), state->lastAppendedAt);
    return *this;
}

Sequence Sequence::Insert(float atSeconds, Tween tween) const {
    if (TweenState* state = Running()) Adopt(*state, tween.Running(), std::max(0.0f, atSeconds));
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (TweenState* state = Running()) {
        state->lastAppendedAt = state->duration;
        state->duration += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // The callback rides on an empty sequence, which adds no length of its own.
    if (const TweenState* state = Running()) Append(StartSequence(*state->target).OnComplete(std::move(callback)));
    return *this;
}

}  // namespace quenvald
