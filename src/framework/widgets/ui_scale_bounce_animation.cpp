#include "framework/widgets/ui_scale_bounce_animation.h"

#include "platform/scene/scene_object.h"
#include "platform/time/time.h"

namespace quenvald {

void UIScaleBounceAnimation::SetEnabled(bool start) {
    Object().SetLocalScale(_startScale);
    // A screen may decide this before it is first shown, and Created must not undo that.
    startEnabled = start;
    _isAnimating = start;
    _timer = 0;
}

void UIScaleBounceAnimation::Created() {
    _startScale = Object().LocalScale();
    _isAnimating = startEnabled;
}

void UIScaleBounceAnimation::Update() {
    if (!_isAnimating) return;
    if (_timer >= frequency) _timer = 0;
    Object().SetLocalScale(_startScale + addSize * animationCurve.Evaluate(_timer / frequency));
    _timer += Time::DeltaTime();
}

}  // namespace quenvald
