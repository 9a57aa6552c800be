/*
 * Turns a camera's place, rotation and field of view into one affine map per depth, from which the
 * conversions between world and screen follow. A view is built afresh for each question, so it
 * reflects the object and the screen as they are at that moment.
 */
#include "platform/graphics/camera.h"

#include "platform/app/application.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/scene_object.h"

namespace quenvald {
namespace {

constexpr float NearestDistance = 0.01f;

}  // namespace

// With 60 degrees and a screen 1000 pixels high, the focal length is 1000 / (2 * tan 30°), about
// 866, so a unit at distance 10 covers about 87 pixels.
CameraView::CameraView(Vec3 position, float degrees, float fieldOfView, Vec2 screenSize)
    : _position(position),
      _unturn(Affine::From(Vec2(0), -degrees, Vec2(1))),
      _focalLength(screenSize.y / (2 * std::tan(Radians(fieldOfView) / 2))),
      _screenCentre(screenSize / 2.0f) {}

bool CameraView::IsInFront(float z) const {
    return z - _position.z >= NearestDistance;
}

float CameraView::PixelsPerUnit(float z) const {
    // The lower bound avoids dividing by zero and mirroring what lies behind the camera.
    return _focalLength / std::max(z - _position.z, NearestDistance);
}

Affine CameraView::PlaneToScreen(float z) const {
    const float scale = PixelsPerUnit(z);
    Affine toScreen{_unturn.xAxis * scale, _unturn.yAxis * scale};
    // Puts the camera's own x and y at the screen's centre.
    toScreen.origin = _screenCentre - toScreen.MapVector(_position);
    return toScreen;
}

Camera* Camera::Main() {
    return App().graphics->MainCamera();
}

CameraView Camera::View() const {
    return {Object().Position(), Object().Rotation(), fieldOfView, App().screen.size};
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    return View().ToScreen(point);
}

Vec3 Camera::ScreenToWorld(Vec2 pixel, float z) const {
    return {View().PlaneToScreen(z).Inverse().MapPoint(pixel), z};
}

Rect Camera::VisibleArea(float z) const {
    return View().PlaneToScreen(z).Inverse().MapBounds({Vec2(0), App().screen.size});
}

void Camera::Enabled() {
    App().graphics->_cameras.Join(*this, _seat);
}

void Camera::Disabled() {
    _seat.Leave();
}

}  // namespace quenvald
