/*
 * Registers canvases and groups with their transforms, and sizes root canvases to the screen. A
 * canvas holds a seat in the interface's roster while it is enabled.
 */
#include "platform/ui/canvas.h"

#include "platform/app/application.h"
#include "platform/ui/ui.h"

namespace quenvald {

bool Canvas::IsRoot() const {
    return !Object().Parent() || !Object().Parent()->FindInParents<Canvas>();
}

float Canvas::ScaleFactor() const {
    return App().screen.PixelsPerCanvasUnit();
}

void Canvas::Attached() {
    UiComponent::Attached();
    Transform().parts.canvas = this;
    if (IsRoot()) CoverScreen();
}

void Canvas::Enabled() {
    App().ui->_canvases.Join(*this, _seat);
}

void Canvas::CoverScreen() {
    const Vec2 size = App().screen.CanvasSize();
    // Offsetting by the pivot's share puts the lower left corner at the anchor: a pivot of 0.5 on
    // a width of 720 gives 360.
    Transform().SetSize(size).SetAnchoredPosition(size * Transform().Pivot());
}

void CanvasGroup::Attached() {
    UiComponent::Attached();
    Transform().parts.group = this;
}

void RectClip::Attached() {
    UiComponent::Attached();
    Transform().parts.clip = this;
}

Canvas& AddCanvas(SceneObject& parent, std::string name, int sortingOrder) {
    return AddElement(parent, std::move(name)).Fill().Add<Canvas>(sortingOrder);
}

}  // namespace quenvald
