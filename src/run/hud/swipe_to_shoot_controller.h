#pragma once

#include "framework/views/ui_view_controller.h"
#include "platform/core/math.h"

namespace quenvald {

// Waits for the sideways swipe that starts a stage, and then switches its object off.
class SwipeToShootController final : public UIViewController {
public:
    Signal<> OnSwipe;

    // In screen pixels.
    float swipeThreshold = 5;

    void Update() override;

private:
    Vec2 _lastPosition{0};
    bool _canSwipe = false;
};

}  // namespace quenvald
