#pragma once

#include "platform/core/signal.h"
#include "platform/ui/drag_motion.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/rect_transform.h"

namespace quenvald {

// A clipped window on a longer child, moved along one axis by dragging and by the wheel. It coasts when let go and
// springs back from beyond its ends, in real time. A drag across its axis is left to whatever holds it.
//
//     auto& list = AddElement(page, "List").Fill().Add<ScrollView>();
//     list.Content().Add<ColumnLayout>(12.0f).stretchAcross = true;
//     list.Content().Add<SizeToContent>(Fit::Height);
class ScrollView final : public UiComponent, public DragHandler, public WheelHandler {
public:
    explicit ScrollView(Axis axis = Axis::Vertical) : _axis(axis) {}

    // Raised with the normalized position in each frame in which the content has moved.
    Signal<float> onValueChanged;

    // The child "Content", docked to the top or the left: its anchored position is zero at the start of the list. It
    // may be moved freely, which stops the coasting; a position beyond the ends is brought back before it is drawn.
    RectTransform& Content() const { return *_content; }
    RectTransform& Viewport() const { return Transform(); }

    // 0 at the bottom or the left, 1 at the top or the right.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    // Brings an element of the content to a point of the window, such as Anchor::Top, as far as the ends allow.
    void ScrollTo(const RectTransform& element, Vec2 alignment = Anchor::Centre);
    void StopMovement();

    void Attached() override;
    void LateUpdate() override;
    void Disabled() override;

    bool AcceptsDrag(Axis axis) const override { return axis == _axis; }
    bool CatchPress() override;
    void DragBegan(const PointerEvent& event) override;
    void Dragged(const PointerEvent& event) override;
    void DragEnded(const PointerEvent& event) override;
    void WheelTurned(float notches) override;

private:
    // Distances count from the start of the list towards its end.
    float Along(Vec2 vector) const { return _axis == Axis::Vertical ? vector.y : -vector.x; }
    float Offset() const;
    float Range() const;
    void MoveTo(float offset);
    void JumpTo(float offset);
    void Coast(float seconds);

    Axis _axis;
    Handle<RectTransform> _content;
    DragMotion _drag;
    float _velocity = 0;
    float _wheelDistance = 0;
    float _ownOffset = 0;
    float _reportedOffset = 0;
};

}  // namespace quenvald
