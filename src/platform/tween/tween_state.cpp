#include "platform/tween/tween_state.h"

#include "platform/app/application.h"
#include "platform/tween/tweener.h"

namespace quenvald {
namespace {

// Frame times never add up exactly; without this, a tween could end a frame late.
constexpr double Tolerance = 1e-6;

}  // namespace

double TweenState::Length() const {
    if (loops == Tween::Forever && duration > 0) return std::numeric_limits<double>::infinity();
    return delay + duration * loops;
}

void TweenState::Seek(double time) {
    if (!IsRunning()) return;
    if (time + Tolerance >= Length()) return Finish();
    if (time < delay) return;

    const double played = time - delay;
    const double currentRound = std::floor(played / duration);
    const double inRound = std::fmod(played, duration);
    if (write) {
        const auto progress = static_cast<float>(inRound / duration);
        Begin();
        if (IsRunning()) Show(yoyo && std::fmod(currentRound, 2) == 1 ? 1 - progress : progress);
    } else {
        if (std::exchange(round, currentRound) != currentRound) {
            FinishChildren();
            if (IsRunning()) RewindChildren();
        }
        SeekChildren(inRound);
    }
    if (IsRunning()) ReportUpdate();
}

void TweenState::Finish() {
    if (!IsRunning()) return;
    done = true;
    if (write) {
        Begin();
        if (IsAlive()) Show(yoyo && loops % 2 == 0 ? 0 : 1);
    }
    FinishChildren();
    if (IsAlive()) ReportUpdate();
    if (IsAlive() && onComplete) onComplete();
}

void TweenState::Recycle() {
    TweenState fresh;
    fresh.slot = slot;
    fresh.offsets = std::move(offsets);
    fresh.offsets.clear();
    fresh.children = std::move(children);
    fresh.children.clear();
    // Copying nothing over a curve empties it and leaves it its memory.
    curve = fresh.curve;
    fresh.curve = std::move(curve);
    *this = std::move(fresh);
}

void TweenState::Begin() {
    if (from) return;
    if (sway != Sway::None) {
        // Starting from the middle of another sway would leave the object displaced for good.
        App().tweener->ForEachOf(*target, [this](TweenState& other) {
            if (other.sway == sway && other.from) other.Finish();
        });
    }
    if (IsAlive()) from = read();
}

void TweenState::Show(float progress) {
    write(Sample(progress));
}

Channels TweenState::Sample(float progress) const {
    if (sway != Sway::None) {
        const float place = progress * static_cast<float>(offsets.size() - 1);
        const std::size_t leg = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
        const float along = Eased(Ease::InOutSine, place - static_cast<float>(leg));
        return *from + LerpUnclamped(offsets[leg], offsets[leg + 1], along);
    }
    const float weight = curve.IsEmpty() ? Eased(ease, progress) : curve.Evaluate(progress);
    return weight == 1 ? to : LerpUnclamped(*from, to, weight);
}

// These walk by index, since a callback may add to the sequence.

void TweenState::SeekChildren(double time) {
    for (std::size_t i = 0; i < children.size() && IsRunning(); ++i) {
        children[i]->Seek(time - children[i]->startInParent);
    }
}

void TweenState::FinishChildren() {
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->Finish();
    }
}

void TweenState::RewindChildren() {
    // Backwards, so that a value is left as the first tween of it found it.
    for (std::size_t i = children.size(); i-- > 0;) {
        TweenState& child = *children[i];
        child.done = false;
        child.round = 0;
        child.RewindChildren();
        if (child.from && child.IsAlive()) child.Show(0);
    }
}

void TweenState::ReportUpdate() const {
    if (const auto callback = onUpdate) (*callback)();
}

}  // namespace quenvald
