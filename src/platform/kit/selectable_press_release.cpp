/*
 * Scales the target on a press and back on the release, raising a signal each time; both go
 * through ScaleTo.
 */
#include "platform/kit/selectable_press_release.h"

#include "platform/tween/tween.h"

namespace quenvald {

void SelectablePressRelease::Created() {
    _selectable = &Object().Get<Selectable>();
    if (!target) target = Object();
    // Read once, so each release returns to this scale, whatever the target was given later.
    _startScale = target->LocalScale();
}

void SelectablePressRelease::Disabled() {
    if (_pressed) PointerUp({});
}

void SelectablePressRelease::PointerDown(const PointerEvent& /*event*/) {
    if (!_selectable->IsInteractable()) return;
    _pressed = true;
    ScaleTo(targetScale);
    onPress.Raise();
}

void SelectablePressRelease::PointerUp(const PointerEvent& /*event*/) {
    _pressed = false;
    ScaleTo(_startScale);
    onRelease.Raise();
}

void SelectablePressRelease::ScaleTo(Vec3 scale) {
    if (!target) return;
    // A quick tap releases before the press tween has ended, and the two would pull the scale both
    // ways.
    KillTweens(*target);
    TweenScale(*target, scale, duration).SetEase(ease).SetUnscaled();
}

}  // namespace quenvald
