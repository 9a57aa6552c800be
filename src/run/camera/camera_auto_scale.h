#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace quenvald {

// Holds the main camera at the distance from which a fixed width of the plane z = 0 fills the screen. It moves its own
// object, which carries the camera, so that a shake of the camera and the fit leave each other alone.
class CameraAutoScale final : public Component {
public:
    float referenceWidth = 9;
    // When set, the camera also rises or sinks until y = 0 lies this share of the way up the screen.
    std::optional<float> floorShareOfScreen;

    void Created() override { Update(); }
    void Update() override;
};

}  // namespace quenvald
