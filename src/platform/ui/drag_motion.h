#pragma once

namespace quenvald {

// Follows a finger that drags something along one axis between 0 and a range. Beyond the ends the thing lags more and
// more, as if on a rubber band.
class DragMotion final {
public:
    void Begin(float offset, float range);
    // Takes one frame's travel and answers the new offset.
    float Move(float distance, float range);
    void End() { _active = false; }

    bool IsActive() const { return _active; }
    // Over the last few frames, in units a second.
    float Velocity() const { return _velocity; }

private:
    float _pulledTo = 0;
    float _velocity = 0;
    bool _active = false;
};

}  // namespace quenvald
