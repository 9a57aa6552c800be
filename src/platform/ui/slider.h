#pragma once

#include "platform/ui/button.h"

namespace quenvald {

class Image;

// A value between two limits, growing rightward or upward and set by pressing or dragging. With the component
// disabled it only shows its value, and taps pass through it.
class Slider final : public Selectable, public DragHandler {
public:
    explicit Slider(Axis direction = Axis::Horizontal) : _direction(direction) {}

    Signal<float> onValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const { return InverseLerp(_min, _max, _value); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(_min, _max, fraction)); }

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    // Brings the value within the limits, without notification.
    void SetRange(float min, float max);

    // The image whose fill amount shows the value.
    void SetFill(Image& fill);
    // The knob, which travels from one side of its parent to the other.
    void SetHandle(RectTransform& handle);

    void PointerDown(const PointerEvent& event) override;
    bool AcceptsDrag(Axis /*axis*/) const override { return IsInteractable(); }
    void Dragged(const PointerEvent& event) override;

private:
    void Show();

    Axis _direction;
    Handle<Image> _fill;
    Handle<RectTransform> _handle;
    float _min = 0;
    float _max = 1;
    float _value = 0;
};

}  // namespace quenvald
