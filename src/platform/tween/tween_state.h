#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/tween/tween.h"

namespace quenvald {

// What a Tween names: one change, or a sequence of others. It stays in place until the end of the tween step in which
// it, or the sequence around it, is found to be over, so callbacks cannot pull it from under the code that calls them.
struct TweenState {
    // A punch or a shake, which follows `offsets` around its start value.
    enum class Sway { None, Scale, Position };

    // Neither killed nor dead with its target, and the same goes for the sequences around it.
    bool IsAlive() const { return !killed && !life.expired() && (!parent || parent->IsAlive()); }
    bool IsRunning() const { return !done && IsAlive(); }
    // With its delay and all its loops.
    double Length() const;

    // Moves forward to a time that counts from the start of its delay.
    void Seek(double time);
    void Finish();
    // Makes it as new, but keeps the memory of its lists.
    void Recycle();

    std::uint64_t id = 0;
    std::size_t slot = 0;
    const Trackable* target = nullptr;
    std::weak_ptr<void> life;
    TweenState* nextInBucket = nullptr;

    // Both are empty in a sequence.
    std::function<Channels()> read;
    std::function<void(Channels)> write;
    std::optional<Channels> from;
    Channels to{0};
    Ease ease = Ease::OutQuad;
    Curve curve;
    Sway sway = Sway::None;
    std::vector<Channels> offsets;

    double duration = 0;
    double delay = 0;
    int loops = 1;
    bool yoyo = false;
    bool unscaled = false;
    // Shared, so that it can be replaced from inside itself.
    std::shared_ptr<std::function<void()>> onUpdate;
    std::function<void()> onComplete;

    TweenState* parent = nullptr;
    double startInParent = 0;
    // In the order in which they begin.
    std::vector<TweenState*> children;
    double lastAppendedAt = 0;

    double elapsed = 0;
    double round = 0;
    bool done = false;
    bool killed = false;

private:
    void Begin();
    void Show(float progress);
    Channels Sample(float progress) const;
    void SeekChildren(double time);
    void FinishChildren();
    void RewindChildren();
    void ReportUpdate() const;
};

}  // namespace quenvald
