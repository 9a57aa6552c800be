#include "run/camera/camera_auto_scale.h"

#include "platform/app/application.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scene_object.h"

namespace quenvald {

void CameraAutoScale::Update() {
    const Camera* camera = Camera::Main();
    if (!camera) return;

    const Vec2 screen = App().screen.size;
    const float visibleHeight = referenceWidth / screen.x * screen.y;
    Vec3 position = Object().Position();
    position.z = -visibleHeight / (2 * std::tan(Radians(camera->fieldOfView / 2)));
    if (floorShareOfScreen) position.y = visibleHeight * (0.5f - *floorShareOfScreen);
    Object().SetPosition(position);
}

}  // namespace quenvald
