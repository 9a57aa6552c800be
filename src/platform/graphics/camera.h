#pragma once

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace quenvald {

// How a camera sees the world at one moment.
class CameraView final {
public:
    CameraView(Vec3 position, float degrees, float fieldOfView, Vec2 screenSize);

    // What is level with the camera or behind it is not drawn.
    bool IsInFront(float z) const;
    // How many pixels a world unit covers at this depth.
    float PixelsPerUnit(float z) const;
    // From the world's plane at this depth to screen pixels.
    Affine PlaneToScreen(float z) const;
    Vec2 ToScreen(Vec3 point) const { return PlaneToScreen(point.z).MapPoint(point); }

private:
    Vec3 _position;
    Affine _unturn;
    float _focalLength;
    Vec2 _screenCentre;
};

// A perspective eye at its object's place, looking along +z.
class Camera final : public Component {
public:
    // The active camera that the world is drawn through, or null.
    static Camera* Main();

    // Vertical, in degrees.
    float fieldOfView = 60;
    Color backgroundColor = Black;
    // Off for one that only stands for the interface.
    bool drawsWorld = true;

    CameraView View() const;
    // In pixels from the screen's lower left.
    Vec2 WorldToScreen(Vec3 point) const;
    // The point under a pixel, on the world's plane at depth `z`.
    Vec3 ScreenToWorld(Vec2 pixel, float z = 0) const;
    // The part of that plane that the screen shows.
    Rect VisibleArea(float z = 0) const;

    void Enabled() override;
    void Disabled() override;

private:
    Roster<Camera>::Seat _seat;
};

}  // namespace quenvald
