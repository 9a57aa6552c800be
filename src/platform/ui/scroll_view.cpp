/*
 * Measures the content's place as an offset that grows from zero at the start of the list to
 * Range() at its end. A drag moves the content at once, a release leaves _velocity and the wheel
 * leaves _wheelDistance; LateUpdate hands these two to Coast while no drag is active. Each move
 * made here goes through MoveTo, which notes the offset reached in _ownOffset, so that LateUpdate
 * can recognise a move made from outside. JumpTo also stops all movement and keeps to the ends.
 */
#include "platform/ui/scroll_view.h"

#include "platform/time/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace quenvald {
namespace {

// Rates of decay, per second.
constexpr float Friction = 2.5f;
constexpr float FrictionBeyondEnds = 30;
constexpr float Spring = 14;
constexpr float WheelEasing = 18;

constexpr float RestingSpeed = 10;
// A press on a list that moves faster than this only stops it.
constexpr float CatchingSpeed = 200;
constexpr float WheelStep = 130;
constexpr float Unnoticeable = 0.25f;

// Exponential decay gives the same result for one long frame as for two short ones. The floor
// turns a small rest into exact zero, so that movement ends.
float Decayed(float value, float rate, float seconds, float floor) {
    const float rest = value * std::exp(-rate * seconds);
    return std::abs(rest) < floor ? 0 : rest;
}

}  // namespace

float ScrollView::NormalizedPosition() const {
    const float travelled = InverseLerp(0, Range(), Offset());
    return _axis == Axis::Vertical ? 1 - travelled : travelled;
}

void ScrollView::SetNormalizedPosition(float position) {
    LayOutNow(Object());
    JumpTo(Range() * (_axis == Axis::Vertical ? 1 - position : position));
}

void ScrollView::ScrollTo(const RectTransform& element, Vec2 alignment) {
    LayOutNow(Object());
    // Not by way of world space, which collapses while a pop-up is still growing from nothing.
    Vec2 point = element.LocalRect().min + element.Size() * alignment;
    // Adds up positions until the point is in this view's own space. Scale and rotation on the way
    // are not applied.
    for (const SceneObject* object = &element.Object(); object && object != &Object(); object = object->Parent()) {
        point += Vec2(object->LocalPosition());
    }
    // With the window's point at y = -100 and the element's at -400, the offset grows by 300.
    JumpTo(Offset() + Along(Viewport().LocalRect().min + Viewport().Size() * alignment - point));
}

void ScrollView::StopMovement() {
    _velocity = 0;
    _wheelDistance = 0;
}

void ScrollView::Attached() {
    UiComponent::Attached();
    Transform().parts.control = this;
    Object().FindOrAdd<RectClip>();
    RectTransform& content = AddElement(Object(), "Content");
    _content = _axis == Axis::Vertical ? content.DockTop(0) : content.DockLeft(0);
}

void ScrollView::LateUpdate() {
    // Somebody else has moved the content. Layout runs before the jump because Range() depends on
    // sizes that may be stale.
    if (std::abs(Offset() - _ownOffset) > Unnoticeable) {
        LayOutNow(Object());
        JumpTo(Offset());
    }
    if (!_drag.IsActive()) Coast(Time::UnscaledDeltaTime());
    // Compared after all moves of the frame, so several of them raise one notification.
    if (std::exchange(_reportedOffset, _ownOffset) != _ownOffset) onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::Disabled() {
    _drag.End();
    StopMovement();
}

bool ScrollView::CatchPress() {
    const bool wasRushing = std::abs(_velocity) > CatchingSpeed;
    StopMovement();
    return wasRushing;
}

void ScrollView::DragBegan(const PointerEvent& /*event*/) {
    StopMovement();
    _drag.Begin(Offset(), Range());
}

void ScrollView::Dragged(const PointerEvent& event) {
    if (_drag.IsActive()) MoveTo(_drag.Move(Along(event.delta), Range()));
}

void ScrollView::DragEnded(const PointerEvent& /*event*/) {
    if (_drag.IsActive()) _velocity = _drag.Velocity();
    _drag.End();
}

void ScrollView::WheelTurned(float notches) {
    if (_drag.IsActive()) return;
    _velocity = 0;
    const float offset = Offset();
    // Stores the way left to a clamped goal. At offset 100 with nothing pending, one notch aims at
    // 100 - 130 = -30, which becomes 0, so -100 is stored.
    _wheelDistance = std::clamp(offset + _wheelDistance - notches * WheelStep, 0.0f, Range()) - offset;
}

float ScrollView::Offset() const {
    // Compares the upper left corners, so content moved 40 up, or 40 to the left on the horizontal
    // axis, has offset 40.
    const Rect& content = _content->LocalRect();
    const Rect& window = Viewport().LocalRect();
    const Vec2 corner = Vec2(_content->Object().LocalPosition()) + Vec2(content.min.x, content.max.y);
    return Along(corner - Vec2(window.min.x, window.max.y));
}

float ScrollView::Range() const {
    const Vec2 excess = _content->Size() - Viewport().Size();
    return std::max(0.0f, _axis == Axis::Vertical ? excess.y : excess.x);
}

// Doesn't clamp, since drags and coasting may pass the ends.
void ScrollView::MoveTo(float offset) {
    const float distance = offset - Offset();
    const Vec2 step = _axis == Axis::Vertical ? Vec2(0, distance) : Vec2(-distance, 0);
    if (distance != 0) _content->SetAnchoredPosition(_content->AnchoredPosition() + step);
    _ownOffset = Offset();
}

void ScrollView::JumpTo(float offset) {
    StopMovement();
    MoveTo(std::clamp(offset, 0.0f, Range()));
    // A drag under way starts anew from the place jumped to.
    if (_drag.IsActive()) _drag.Begin(Offset(), Range());
}

void ScrollView::Coast(float seconds) {
    const float wheelRest = Decayed(_wheelDistance, WheelEasing, seconds, Unnoticeable);
    // The wheel's share is what its distance loses in this frame: of 130 units, 1/60 s leaves
    // about 96.3, so the content moves 33.7.
    const float offset = Offset() + _velocity * seconds + std::exchange(_wheelDistance, wheelRest) - wheelRest;
    const float within = std::clamp(offset, 0.0f, Range());
    _velocity = Decayed(_velocity, offset == within ? Friction : FrictionBeyondEnds, seconds, RestingSpeed);
    // Only the excess beyond an end shrinks, which leads the content back to that end and not past
    // it.
    MoveTo(within + Decayed(offset - within, Spring, seconds, Unnoticeable));
}

}  // namespace quenvald
