#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace quenvald {

class CameraShakeController;
class CameraShakeData;

// Shakes the camera when a bouncer lands, the harder the larger it is.
class BallBounceController final : public Component {
public:
    struct BounceData {
        int minRadius = 0;
        const CameraShakeData* cameraShakeData = nullptr;
    };

    // By rising radius. A bouncer smaller than the first shakes nothing.
    std::vector<BounceData> bounceDataList;
    CameraShakeController* cameraShakeController = nullptr;

    void ShakeCameraOnBounce(float ballRadius);
};

}  // namespace quenvald
