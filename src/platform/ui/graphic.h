#pragma once

#include "platform/core/color.h"
#include "platform/ui/rect_transform.h"

namespace quenvald {

class DrawList;

// Where and how a graphic is to draw itself. The list already clips.
struct GraphicContext {
    DrawList& list;
    // From the object's own space to the picture's pixels, counted from the lower left.
    Affine toPixels;
    // The element's rectangle, in the object's own space.
    Rect rect;
    // The graphic's colour, faded by the groups above it.
    Color color;
    // The density to rasterise for. It leaves out the object's scale, so that a pulsing button makes no new pictures.
    float pixelsPerUnit = 1;
};

// Something that is drawn in an element's rectangle, at most one to an object. Parents are drawn before their children
// and earlier siblings before later ones. Layout and drawing read a graphic afresh every frame, so it has no changes
// to announce, but its preferred size should be cheap to ask for.
class Graphic : public UiComponent {
public:
    Color color = White;
    // Taps pass through a graphic unless this is set; then they go to the nearest handler on or above it, or nowhere.
    // Set it on backdrops and panels. Buttons, toggles, sliders and lists take taps on their own rectangle regardless.
    bool takesTaps = false;
    // How far the hit area reaches beyond the rectangle.
    Insets hitPadding;

    void SetAlpha(float alpha) { color.a = alpha; }

    // The size that its content asks for, for layout groups and SizeToContent.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight(float /*width*/) const { return 0; }

    virtual void Draw(const GraphicContext& context) const = 0;

    void Attached() override {
        UiComponent::Attached();
        Transform().parts.graphic = this;
    }
};

// Takes taps and shows nothing: an invisible blocker, or a way to give hit padding to a button with no picture.
class HitArea final : public Graphic {
public:
    explicit HitArea(Insets padding = {}) {
        color = Transparent;
        takesTaps = true;
        hitPadding = padding;
    }

    void Draw(const GraphicContext& /*context*/) const override {}
};

}  // namespace quenvald
