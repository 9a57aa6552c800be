/*
 * Derives the camera's distance and height from the screen's size and the field of view, anew on
 * each update, so that a resize is followed without any event.
 */
#include "run/camera/camera_auto_scale.h"

#include <algorithm>

#include "platform/app/application.h"
#include "platform/app/screen.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scene_object.h"

namespace quenvald {

void CameraAutoScale::Update() {
    const Camera* camera = Camera::Main();
    if (!camera) return;

    const Screen& screen = App().screen;
    const float unitsPerPixel = referenceWidth / screen.size.x;
    const float visibleHeight = unitsPerPixel * screen.size.y;
    Vec3 position = Object().Position();
    // A width of 9 on 1080 by 1920 pixels shows 16 units of height, and a field of view of 60
    // degrees then needs a distance of about 13.86.
    position.z = -visibleHeight / (2 * std::tan(Radians(camera->fieldOfView / 2)));
    if (floorShareOfScreen) {
        float floorShare = *floorShareOfScreen;
        if (ceiling) {
            // The floor rises as far as it must for the ceiling to show at the band's lower edge.
            const float bandDepth =
                unitsPerPixel * (screen.topInset + ceiling->bandDepth * screen.PixelsPerCanvasUnit());
            // With 16 units visible, a ceiling at 10 and a band 2 deep, the floor's share is at
            // least 1 - 12 / 16 = 0.25.
            floorShare = std::max(floorShare, 1 - (ceiling->height + bandDepth) / visibleHeight);
        }
        // A share of 0.25 puts the camera at y = 4, and the bottom edge at -4.
        position.y = visibleHeight * (0.5f - floorShare);
    }
    Object().SetPosition(position);
}

}  // namespace quenvald
