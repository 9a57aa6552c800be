#pragma once

#include <vector>

#include "platform/core/math.h"

namespace quenvald {

// The one finger. The mouse is a finger too: it has a position only while pressed, and keeps the last one. Positions
// are in the picture's pixels from its lower left.
class Pointer final {
public:
    Vec2 Position() const { return _position; }
    bool IsHeld() const { return _held; }
    bool WentDown() const { return _wentDown; }
    bool WentUp() const { return _wentUp; }
    // It went up because the window lost it, not because the player lifted it.
    bool WasCancelled() const { return _cancelled; }

    // Notches that the wheel turned in this frame, upward positive, and where the mouse was.
    float Wheel() const { return _wheel; }
    Vec2 WheelPosition() const { return _wheelPosition; }

    // What the device reports. It is played back from the next frame on, at most one press or release a frame, so
    // that even the quickest tap is seen held for one frame.
    void Press(Vec2 position) { _queue.push_back({Action::Press, position}); }
    void Move(Vec2 position) { _queue.push_back({Action::Move, position}); }
    void Release() { _queue.push_back({Action::Release}); }
    void Cancel() { _queue.push_back({Action::Cancel}); }
    void TurnWheel(float notches, Vec2 position) { _queue.push_back({Action::Wheel, position, notches}); }

    void BeginFrame();

private:
    enum class Action { Press, Move, Release, Cancel, Wheel };

    struct Report {
        Action action;
        Vec2 position{0};
        float notches = 0;
    };

    void Apply(const Report& report);

    std::vector<Report> _queue;
    Vec2 _position{0};
    Vec2 _wheelPosition{0};
    float _wheel = 0;
    bool _held = false;
    bool _wentDown = false;
    bool _wentUp = false;
    bool _cancelled = false;
};

}  // namespace quenvald
