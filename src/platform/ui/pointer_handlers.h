#pragma once

#include "platform/core/math.h"

namespace quenvald {

// What the finger is doing, in canvas units from the screen's lower left.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    // Since the previous frame.
    Vec2 delta{0};
};

// A component hears the finger by deriving from these as well. An event goes to the nearest object, from the one that
// was hit upward, that has a running handler for it, and there to all of them. A handler may do anything, including
// hiding or destroying objects and loading a scene.
class PressHandler {
public:
    virtual void PointerDown(const PointerEvent& /*event*/) {}
    // The press is over: the finger was lifted or lost, or began to drag a list.
    virtual void PointerUp(const PointerEvent& /*event*/) {}
    // After PointerUp, when the finger was lifted over the object that it pressed.
    virtual void PointerClicked(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

enum class Axis { Horizontal, Vertical };

class DragHandler {
public:
    // Asked with the direction in which the finger sets off. A drag that is declined is offered further up.
    virtual bool AcceptsDrag(Axis axis) const = 0;
    // The finger came down somewhere inside. Answering true keeps the press from what it hit.
    virtual bool CatchPress() { return false; }
    virtual void DragBegan(const PointerEvent& /*event*/) {}
    // Every frame, also while the finger rests.
    virtual void Dragged(const PointerEvent& event) = 0;
    virtual void DragEnded(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    // Upward is positive.
    virtual void WheelTurned(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace quenvald
