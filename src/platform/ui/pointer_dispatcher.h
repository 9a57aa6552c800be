#pragma once

#include "platform/scene/scene_object.h"
#include "platform/ui/pointer_handlers.h"

namespace quenvald {

class Pointer;
class Ui;

// Turns the finger's state into presses, clicks and drags. It holds only weak handles between frames, and nothing is
// destroyed within one, so handlers are free to do what they like.
class PointerDispatcher final {
public:
    void Dispatch(const Pointer& pointer, const Ui& ui);

private:
    void BeginPress(SceneObject* hit);
    void ForgetHidden();
    void OfferDrag();
    void EndPress(SceneObject* liftedOver);
    void EndDrag();

    PointerEvent _event;
    Handle<SceneObject> _hit;
    Handle<SceneObject> _pressed;
    Handle<SceneObject> _dragged;
};

}  // namespace quenvald
