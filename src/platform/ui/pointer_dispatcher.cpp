/*
 * Follows one finger from press to lift and passes wheel turns on separately. A press remembers
 * what was hit, and movement beyond the threshold offers a drag upward from there until a handler
 * accepts it. From then on the dragged object gets the events, and lifting ends the press before
 * the drag. What the finger holds is kept in three handles, which are cleared before the closing
 * events go out.
 */
#include "platform/ui/pointer_dispatcher.h"

#include "platform/app/application.h"
#include "platform/ui/handler_search.h"
#include "platform/ui/ui.h"

namespace quenvald {
namespace {

// A finger may wander this many canvas units and still be tapping.
constexpr float DragThreshold = 16;

template <class Handler>
void Send(const SceneObject* object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (object) ForEachRunning<Handler>(*object, [&](Handler& handler) { (handler.*method)(event); });
}

Vec2 ToCanvas(Vec2 pixels) {
    return pixels / App().screen.PixelsPerCanvasUnit();
}

void DispatchWheel(const Pointer& pointer, const Ui& ui) {
    if (pointer.Wheel() == 0) return;
    const SceneObject* target = NearestWith<WheelHandler>(ui.Survey().HitTest(ToCanvas(pointer.WheelPosition())));
    if (target) ForEachRunning<WheelHandler>(*target, [&](WheelHandler& list) { list.WheelTurned(pointer.Wheel()); });
}

}  // namespace

void PointerDispatcher::Dispatch(const Pointer& pointer, const Ui& ui) {
    DispatchWheel(pointer, ui);

    const Vec2 position = ToCanvas(pointer.Position());
    if (pointer.WentDown()) {
        // The delta starts again at 0, so a press does not inherit the last movement of the one
        // before.
        _event = {position, position};
        return BeginPress(ui.Survey().HitTest(position));
    }
    if (!pointer.IsHeld() && !pointer.WentUp()) return;

    _event.delta = position - std::exchange(_event.position, position);
    ForgetHidden();
    // Comes before Dragged, so that an accepted drag hears DragBegan and its first Dragged in the
    // same frame.
    if (_hit && !_dragged) OfferDrag();
    Send(_dragged.Get(), &DragHandler::Dragged, _event);

    if (!pointer.WentUp()) return;
    // A cancelled press passes no object, so it ends without a click.
    EndPress(_pressed && !pointer.WasCancelled() ? ui.Survey().HitTest(position) : nullptr);
    EndDrag();
}

void PointerDispatcher::BeginPress(SceneObject* hit) {
    bool caught = false;
    for (const SceneObject* object = hit; object; object = object->Parent()) {
        // The whole chain is asked, even after one handler has caught the press, so that every
        // list around the finger hears of it. The hit is remembered all the same, and a caught
        // press can still become a drag.
        ForEachRunning<DragHandler>(*object, [&](DragHandler& handler) { caught |= handler.CatchPress(); });
    }
    _hit = hit;
    _pressed = caught ? nullptr : NearestWith<PressHandler>(hit);
    Send(_pressed.Get(), &PressHandler::PointerDown, _event);
}

void PointerDispatcher::ForgetHidden() {
    for (Handle<SceneObject>* object : {&_hit, &_pressed, &_dragged}) {
        // What was hidden is dropped silently and gets neither PointerUp nor DragEnded.
        if (*object && !(*object)->IsActiveInHierarchy()) *object = nullptr;
    }
}

void PointerDispatcher::OfferDrag() {
    const Vec2 travel = _event.position - _event.pressPosition;
    if (glm::length(travel) < DragThreshold) return;
    // An even diagonal counts as vertical: a travel of {12, 12} is about 17 long, which passes the
    // threshold, and neither side is larger.
    const Axis axis = std::abs(travel.x) > std::abs(travel.y) ? Axis::Horizontal : Axis::Vertical;

    for (SceneObject* object = _hit.Get(); object && !_dragged; object = object->Parent()) {
        ForEachRunning<DragHandler>(*object, [&](const DragHandler& handler) {
            if (handler.AcceptsDrag(axis)) _dragged = object;
        });
    }
    // The hit is kept when nobody accepts, so the drag is offered again next frame, perhaps along
    // the other axis.
    if (!_dragged) return;
    // With no hit left, hiding the dragged object does not start a second drag under the same
    // finger.
    _hit = nullptr;
    // A slider stays pressed while it is dragged; a button in a list does not.
    if (_pressed != _dragged) EndPress(nullptr);
    Send(_dragged.Get(), &DragHandler::DragBegan, _event);
}

void PointerDispatcher::EndPress(SceneObject* liftedOver) {
    const SceneObject* pressed = std::exchange(_pressed, nullptr).Get();
    // Decided before PointerUp is sent, since that handler may hide or move things. A slider that
    // was dragged gets PointerUp but no click.
    const bool clicked = !_dragged && NearestWith<PressHandler>(liftedOver) == pressed;
    Send(pressed, &PressHandler::PointerUp, _event);
    if (clicked) Send(pressed, &PressHandler::PointerClicked, _event);
}

void PointerDispatcher::EndDrag() {
    _hit = nullptr;
    Send(std::exchange(_dragged, nullptr).Get(), &DragHandler::DragEnded, _event);
}

}  // namespace quenvald
