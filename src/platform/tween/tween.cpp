/*
 * Implements the handle through which a tween is set up and controlled. The settings live in a
 * TweenState that the application's Tweener keeps, and each call looks it up anew through Running,
 * so a handle whose tween has ended does nothing. The setters are const because they change that
 * state and not the handle, which they return for chaining.
 */
#include "platform/tween/tween.h"

#include "platform/app/application.h"
#include "platform/tween/tweener.h"

namespace quenvald {

TweenState* Tween::Running() const {
    // An id of zero marks a default handle, which is answered without asking for the application.
    return _id != 0 ? App().tweener->Running(*this) : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (TweenState* state = Running()) state->ease = ease;
    return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
    if (TweenState* state = Running()) state->curve = curve;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (TweenState* state = Running()) state->delay = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    if (TweenState* state = Running()) {
        // Any negative count means forever, and zero still plays once.
        state->loops = count < 0 ? Forever : std::max(count, 1);
        state->yoyo = loop == Loop::Yoyo;
    }
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (TweenState* state = Running()) state->unscaled = unscaled;
    return *this;
}

Tween Tween::FromValue(Channels value) const {
    if (TweenState* state = Running(); state && state->write) {
        state->from = value;
        // Written at once, so the value shows even while a delay is running.
        state->write(value);
    }
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (TweenState* state = Running()) {
        // An empty callback is stored as null, so a null check is enough to tell that there is
        // none.
        state->onUpdate = callback ? std::make_shared<std::function<void()>>(std::move(callback)) : nullptr;
    }
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (TweenState* state = Running()) state->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() const {
    // Only sets a mark; the state itself is not removed here.
    if (TweenState* state = Running()) state->killed = true;
}

void Tween::Complete() const {
    if (TweenState* state = Running()) state->Finish();
}

Tween TweenChannels(const Trackable& target, std::function<Channels()> read, std::function<void(Channels)> write,
                    Channels to, float seconds) {
    // Start hands back a reference to the state, which is filled in here before a handle to it
    // goes out. The start value is not read yet, so From or a delay can still come first.
    TweenState& state = App().tweener->Start(target);
    state.read = std::move(read);
    state.write = std::move(write);
    state.to = to;
    state.duration = std::max(0.0f, seconds);
    return Tweener::HandleOf(state);
}

void KillTweens(const Trackable& target) {
    // Marks each tween of the target, as Kill does, so no completion callback is called here.
    App().tweener->ForEachOf(target, [](TweenState& state) { state.killed = true; });
}

void CompleteTweens(const Trackable& target) {
    App().tweener->ForEachOf(target, [](TweenState& state) { state.Finish(); });
}

bool IsTweening(const Trackable& target) {
    bool found = false;
    // Visits all of the target's tweens, as the loop has no early exit.
    App().tweener->ForEachOf(target, [&found](TweenState&) { found = true; });
    return found;
}

void SetTweensUnscaledByDefault(bool unscaled) {
    App().tweener->unscaledByDefault = unscaled;
}

}  // namespace quenvald
