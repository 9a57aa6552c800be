/*
 * Picks the shake of the last step whose minimum radius the ball reaches: with steps at 32 and 48,
 * a 40 gets the first.
 */
#include "run/hud/ball_bounce_controller.h"

#include "run/camera/camera_shake_controller.h"

namespace quenvald {

void BallBounceController::ShakeCameraOnBounce(float ballRadius) {
    const CameraShakeData* shake = nullptr;
    for (const BounceData& bounce : bounceDataList) {
        if (static_cast<float>(bounce.minRadius) > ballRadius) break;
        shake = bounce.cameraShakeData;
    }
    if (shake) cameraShakeController->Shake(*shake);
}

}  // namespace quenvald
