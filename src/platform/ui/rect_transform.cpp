/*
 * Keeps a rectangle in step with its parent's. The placing methods reduce their arguments to
 * anchors, pivot, offset and size delta and pass them through Set; Refresh then derives the local
 * rectangle and carries a change down to the children. The object's local position is the one
 * record of where the element is, and the anchored position is read back from it and the cached
 * anchor point.
 */
#include "platform/ui/rect_transform.h"

namespace quenvald {

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
    return Set(anchor, anchor, anchor, offset, size);
}

RectTransform& RectTransform::PlaceCentre(Vec2 anchor, Vec2 offset, Vec2 size) {
    return Set(anchor, anchor, Anchor::Centre, offset, size);
}

RectTransform& RectTransform::Fill(Insets insets) {
    return Stretch(Anchor::BottomLeft, Anchor::TopRight, insets);
}

RectTransform& RectTransform::Stretch(Vec2 anchorMin, Vec2 anchorMax, Insets insets) {
    return Dock(anchorMin, anchorMax, Anchor::Centre, insets);
}

RectTransform& RectTransform::DockTop(float height, Insets insets) {
    // The anchors enclose no height, so the size delta has to supply it. A height of 60 with 10
    // above gives a bottom of -70, a total of -60 and thus a size delta of 60. The other docks do
    // the same for their edge.
    insets.bottom = -insets.top - height;
    return Dock(Anchor::TopLeft, Anchor::TopRight, Anchor::Top, insets);
}

RectTransform& RectTransform::DockBottom(float height, Insets insets) {
    insets.top = -insets.bottom - height;
    return Dock(Anchor::BottomLeft, Anchor::BottomRight, Anchor::Bottom, insets);
}

RectTransform& RectTransform::DockLeft(float width, Insets insets) {
    insets.right = -insets.left - width;
    return Dock(Anchor::BottomLeft, Anchor::TopLeft, Anchor::Left, insets);
}

RectTransform& RectTransform::DockRight(float width, Insets insets) {
    insets.left = -insets.right - width;
    return Dock(Anchor::BottomRight, Anchor::TopRight, Anchor::Right, insets);
}

RectTransform& RectTransform::SetAnchors(Vec2 anchorMin, Vec2 anchorMax) {
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    // The slot no longer describes the element, and clearing it makes the layout group place it
    // anew.
    parts.slot.reset();
    Refresh();
    return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
    // Moving the pivot of a 100 wide element from the centre to the left edge shifts the offset by
    // -50. The share that comes from the space between the anchors is left to Refresh, which moves
    // the anchor point by it.
    return Set(_anchorMin, _anchorMax, pivot, AnchoredPosition() + (pivot - _pivot) * _sizeDelta, _sizeDelta);
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
    // The depth is carried over, as only x and y belong to the rectangle.
    const Vec3 local(_anchorPoint + position, Object().LocalPosition().z);
    if (local != Object().LocalPosition()) Object().SetLocalPosition(local);
    return *this;
}

RectTransform& RectTransform::SetSize(Vec2 size) {
    return SetSizeDelta(size - AnchorRect().Size());
}

RectTransform& RectTransform::SetWidth(float width) {
    // In an element stretched over 400, a width of 380 becomes a size delta of -20.
    return SetSizeDelta({width - AnchorRect().Width(), _sizeDelta.y});
}

RectTransform& RectTransform::SetHeight(float height) {
    return SetSizeDelta({_sizeDelta.x, height - AnchorRect().Height()});
}

RectTransform& RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    if (std::exchange(_sizeDelta, sizeDelta) != sizeDelta) Refresh();
    return *this;
}

void RectTransform::Attached() {
    Refresh();
}

void RectTransform::ParentChanged(bool keptWorldPlacement) {
    // Refresh moves the object to keep its offset from the new anchors, so the position is saved
    // first and put back when the world placement was to be kept.
    const Vec3 position = Object().LocalPosition();
    parts.slot.reset();
    Refresh();
    if (keptWorldPlacement) Object().SetLocalPosition(position);
}

RectTransform& RectTransform::Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 sizeDelta) {
    // Pivot and size go first because SetAnchors refreshes with them, and the position goes last
    // because it is measured from the refreshed anchor point.
    _pivot = pivot;
    _sizeDelta = sizeDelta;
    return SetAnchors(anchorMin, anchorMax).SetAnchoredPosition(position);
}

RectTransform& RectTransform::Dock(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Insets insets) {
    const Vec2 sizeDelta = -insets.Total();
    // Insets of 30 on the left and 10 on the right give a size delta of -40 and, with a centred
    // pivot, an offset of 30 - 20 = 10.
    return Set(anchorMin, anchorMax, pivot, Vec2(insets.left, insets.bottom) + sizeDelta * pivot, sizeDelta);
}

Rect RectTransform::AnchorRect() const {
    const RectTransform* parent = Object().Parent() ? Object().Parent()->Find<RectTransform>() : nullptr;
    if (!parent) return {};
    const Rect& outer = parent->_rect;
    return {outer.min + outer.Size() * _anchorMin, outer.min + outer.Size() * _anchorMax};
}

void RectTransform::Refresh() {
    const Rect anchors = AnchorRect();
    const Vec2 anchorPoint = anchors.min + anchors.Size() * _pivot;
    if (anchorPoint != _anchorPoint) {
        // Read before the anchor point is replaced, since it is the difference from the old one.
        const Vec2 position = AnchoredPosition();
        _anchorPoint = anchorPoint;
        SetAnchoredPosition(position);
    }

    const Vec2 size = anchors.Size() + _sizeDelta;
    // The pivot is the origin: a size of {200, 100} with a top left pivot spans {0, -100} to {200,
    // 0}.
    const Rect rect{-size * _pivot, size * (1.0f - _pivot)};
    // Children depend on this local rectangle alone, so a mere move ends here and the recursion
    // goes on only when the size or pivot changed it.
    if (std::exchange(_rect, rect) == rect) return;
    for (const auto& child : Object().Children()) {
        if (auto* inner = child->Find<RectTransform>()) inner->Refresh();
    }
}

RectTransform& AddElement(SceneObject& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<RectTransform>();
}

}  // namespace quenvald
