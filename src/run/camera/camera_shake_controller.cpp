/*
 * Reads the settings of a jolt and passes them to ShakePosition, which acts on the object that
 * holds the main camera, not on the controller's own.
 */
#include "run/camera/camera_shake_controller.h"

#include "framework/catalog/record_reader.h"
#include "platform/graphics/camera.h"
#include "platform/tween/tween.h"

namespace quenvald {

void CameraShakeData::Read(RecordReader& in) {
    in.Field("duration", duration).Above(0);
    in.Field("strength", strength).Above(0);
    in.Field("vibrato", vibrato).AtLeast(1);
    in.Field("randomness", randomness).AtLeast(0);
}

void CameraShakeController::Shake(const CameraShakeData& data) {
    // Without a main camera the jolt is dropped, and no later camera picks it up.
    if (const Camera* camera = Camera::Main()) {
        ShakePosition(camera->Object(), data.strength, data.duration, data.vibrato, data.randomness);
    }
}

}  // namespace quenvald
