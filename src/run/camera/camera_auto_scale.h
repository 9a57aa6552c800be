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

    // A height that has to show no lower than the band along the top of the screen, whatever the screen's shape.
    struct Ceiling {
        // Above y = 0.
        float height = 0;
        // Where the band ends, in canvas units below the safe area's top.
        float bandDepth = 0;
    };
    // When set with the floor's share, the floor rises above that share on a screen too tall for the ceiling to
    // reach the band from there, and the room that this makes is below the floor.
    std::optional<Ceiling> ceiling;

    void Created() override { Update(); }
    void Update() override;
};

}  // namespace quenvald
