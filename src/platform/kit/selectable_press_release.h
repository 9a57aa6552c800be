#pragma once

#include "platform/core/signal.h"
#include "platform/tween/ease.h"
#include "platform/ui/button.h"

namespace quenvald {

// Squashes a button, toggle or slider on the same object while the finger is on it, and tells of the press and the
// release. It runs in real time, so that the buttons of a paused game still answer.
class SelectablePressRelease final : public UiComponent, public PressHandler {
public:
    // Only while the selectable is interactable.
    Signal<> onPress;
    // Also when it is not.
    Signal<> onRelease;

    // What is scaled: its own object, unless set.
    Handle<SceneObject> target;
    Vec3 targetScale{1.05f, 0.95f, 1};
    float duration = 0.1f;
    Ease ease = Ease::InOutSine;

    void Created() override;
    // The finger cannot let go of what has been hidden under it, so that counts as the release.
    void Disabled() override;
    void PointerDown(const PointerEvent& event) override;
    void PointerUp(const PointerEvent& event) override;

private:
    void ScaleTo(Vec3 scale);

    Selectable* _selectable = nullptr;
    Vec3 _startScale{1};
    bool _pressed = false;
};

}  // namespace quenvald
