#pragma once

#include "platform/ui/rect_transform.h"

namespace quenvald {

// The tutorials' hand. Its object is the fingertip, which stays on its target however that moves, and it reaches in
// from the side on which the screen has room for it.
class HandPointer final : public Component {
public:
    // Mirrored to change sides. As built, the hand lies below the fingertip and to its right.
    SceneObject* arm = nullptr;

    // The offset is from the target's middle, and should stay within it.
    void PointAt(const RectTransform& target, Vec2 offset);
    void Hide() { Object().SetActive(false); }
    Vec2 Fingertip() const { return Object().Position(); }

    void LateUpdate() override;

private:
    Handle<const RectTransform> _target;
    Vec2 _offset{0};
};

}  // namespace quenvald
