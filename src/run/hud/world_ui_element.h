#pragma once

#include "platform/graphics/camera.h"
#include "platform/ui/canvas.h"

namespace quenvald {

// Keeps an element, anchored to the canvas's lower left, over a point of the arena.
class WorldUIElement final : public Component {
public:
    RectTransform* element = nullptr;
    Handle<SceneObject> target;
    const Canvas* canvas = nullptr;

    void Created() override { _camera = Camera::Main(); }

    void LateUpdate() override {
        if (!target || !_camera) return;
        element->SetAnchoredPosition(_camera->WorldToScreen(target->Position()) / canvas->ScaleFactor());
    }

private:
    Handle<Camera> _camera;
};

}  // namespace quenvald
