/*
 * Measures how far the pointer has moved to either side since its last press, and reports a swipe
 * beyond the threshold.
 */
#include "run/hud/swipe_to_shoot_controller.h"

#include "platform/app/application.h"

namespace quenvald {

void SwipeToShootController::Update() {
    const Pointer& pointer = App().pointer;
    if (pointer.WentDown()) {
        _lastPosition = pointer.Position();
        _canSwipe = true;
    }
    if (!_canSwipe || std::abs(pointer.Position().x - _lastPosition.x) <= swipeThreshold) return;

    // Another swipe needs a new press first.
    _canSwipe = false;
    OnSwipe.Raise();
    Object().SetActive(false);
}

}  // namespace quenvald
