#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/scene/scene_object.h"

namespace quenvald {

class Canvas;
class CanvasGroup;
class RectClip;
class Graphic;
class LayoutElement;
class LayoutGroup;
class SizeToContent;

// Points of a rectangle, as fractions of it from the lower left. They serve as anchors, pivots and alignments.
namespace Anchor {

inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Centre{0.5f, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};

}  // namespace Anchor

// Distances from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Grow(const Rect& rect) const { return {rect.min - Vec2(left, bottom), rect.max + Vec2(right, top)}; }
};

// Gives an object a rectangle that follows its parent's. The object's position is the rectangle's pivot and stays the
// truth: moving or tweening the object just works, and its world position is in canvas units from the screen's lower
// left, y up. Every change takes effect at once. It starts as a square of 100 units in its parent's centre.
//
//     AddElement(panel, "Title").Place(Anchor::Top, {0, -24}, {400, 60}).Add<Image>("ui/ribbon");
//     AddElement(panel, "Body").Fill({.left = 20, .top = 100, .right = 20, .bottom = 20});
class RectTransform final : public Component {
public:
    // Pins a point of this rectangle to the same point of the parent's, then moves it by the offset (y up).
    RectTransform& Place(Vec2 anchor, Vec2 offset, Vec2 size);
    // Pins the centre instead, so that it scales and turns about its middle.
    RectTransform& PlaceCentre(Vec2 anchor, Vec2 offset, Vec2 size);
    RectTransform& Fill(Insets insets = {});
    // Fills the part of the parent between two anchors.
    RectTransform& Stretch(Vec2 anchorMin, Vec2 anchorMax, Insets insets = {});
    // A strip along one edge of the parent. The inset of the opposite edge is not used.
    RectTransform& DockTop(float height, Insets insets = {});
    RectTransform& DockBottom(float height, Insets insets = {});
    RectTransform& DockLeft(float width, Insets insets = {});
    RectTransform& DockRight(float width, Insets insets = {});

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    // Keeps the anchored position and the size delta.
    RectTransform& SetAnchors(Vec2 anchorMin, Vec2 anchorMax);

    Vec2 Pivot() const { return _pivot; }
    // Leaves the rectangle where it is.
    RectTransform& SetPivot(Vec2 pivot);

    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return Vec2(Object().LocalPosition()) - _anchorPoint; }
    RectTransform& SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return _rect.Size(); }
    float Width() const { return _rect.Width(); }
    float Height() const { return _rect.Height(); }
    RectTransform& SetSize(Vec2 size);
    RectTransform& SetWidth(float width);
    RectTransform& SetHeight(float height);

    // How much larger it is than the space between its anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    RectTransform& SetSizeDelta(Vec2 sizeDelta);

    // In the object's own space, where the pivot is the origin.
    const Rect& LocalRect() const { return _rect; }
    // The upright rectangle around it, in canvas units.
    Rect WorldRect() const { return Object().ToWorld().MapBounds(_rect); }

    // These let an element stand in for its object while a layout is built.
    operator SceneObject&() const { return Object(); }

    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return Object().Add<T>(std::forward<Args>(args)...);
    }

    // What the toolkit's own components record here, so that a frame need not search for them.
    struct Parts {
        Handle<Graphic> graphic;
        Handle<Canvas> canvas;
        Handle<CanvasGroup> group;
        Handle<RectClip> clip;
        Handle<LayoutGroup> layout;
        Handle<LayoutElement> layoutElement;
        Handle<SizeToContent> sizeToContent;
        // A button, list or the like, which takes taps all over the rectangle.
        Handle<Component> control;
        // Where the parent's layout group last put it.
        std::optional<Rect> slot;
    } parts;

    void Attached() override;
    void Disabled() override { parts.slot.reset(); }
    void ParentChanged(bool keptWorldPlacement) override;

private:
    RectTransform& Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 sizeDelta);
    RectTransform& Dock(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Insets insets);
    Rect AnchorRect() const;
    void Refresh();

    Vec2 _anchorMin = Anchor::Centre;
    Vec2 _anchorMax = Anchor::Centre;
    Vec2 _pivot = Anchor::Centre;
    Vec2 _sizeDelta{100};
    Vec2 _anchorPoint{0};
    Rect _rect;
};

// A new child with a rectangle.
RectTransform& AddElement(SceneObject& parent, std::string name);

// The base of the components that live on a rectangle. It adds one to an object that has none.
class UiComponent : public Component {
public:
    RectTransform& Transform() const { return *_transform; }

    void Attached() override { _transform = &Object().FindOrAdd<RectTransform>(); }

private:
    RectTransform* _transform = nullptr;
};

}  // namespace quenvald
