#pragma once

#include "platform/scene/component.h"

namespace quenvald {

class Camera;

// Marks the camera that the system canvas uses while this scene is loaded.
struct UICanvasCamera final : Component {
    Camera* cameraObject = nullptr;
};

}  // namespace quenvald
