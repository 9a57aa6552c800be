#pragma once

#include <string>

#include "platform/ui/rect_transform.h"

namespace quenvald {

class Camera;

// The top of a tree of interface elements; only what is below a canvas is laid out, drawn and tapped. A root canvas
// covers the screen, 720 units wide. A canvas inside another lifts its branch out of the tree's drawing order, and out
// of the clips above it, for as long as it is there. Higher sort orders are drawn later and tapped first.
class Canvas final : public UiComponent {
public:
    explicit Canvas(int order = 0) : sortingOrder(order) {}

    int sortingOrder = 0;
    // Without it, a canvas inside another stays in its place in the drawing order.
    bool overrideSorting = true;
    // The scene's interface camera. A canvas looks the same through any.
    Handle<Camera> worldCamera;

    bool IsRoot() const;
    // Pixels to a canvas unit.
    float ScaleFactor() const;

    void Attached() override;
    void Enabled() override;
    void Disabled() override { _seat.Leave(); }

private:
    friend class Ui;

    void CoverScreen();

    Roster<Canvas>::Seat _seat;
};

// Lets taps reach the branch of a canvas inside another, which is otherwise only seen. A root canvas needs none.
class Raycaster final : public Component {};

// Fades, disables or lets taps through a whole branch.
class CanvasGroup final : public UiComponent {
public:
    float alpha = 1;
    // Whether the buttons, toggles and sliders in it react.
    bool interactable = true;
    // Whether anything in it takes taps. Fading a group out does not change this.
    bool blocksTaps = true;

    void Attached() override;
};

// Cuts the drawing and the taps of its object and all below it to the object's upright rectangle.
class RectClip final : public UiComponent {
public:
    void Attached() override;
};

// A new child with a canvas.
Canvas& AddCanvas(SceneObject& parent, std::string name, int sortingOrder = 0);

}  // namespace quenvald
