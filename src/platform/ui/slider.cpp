/*
 * Keeps a value within its limits and mirrors it in an optional fill image and an optional knob. A
 * press or drag becomes a fraction of the track and goes through SetValue, which notifies only if
 * the clamped value differs from the one before.
 */
#include "platform/ui/slider.h"

#include "platform/ui/image.h"

namespace quenvald {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) onValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // A NaN fails the comparison and becomes _min.
    _value = value > _min ? std::min(value, _max) : _min;
    Show();
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = std::max(min, max);
    SetValueWithoutNotify(_value);
}

void Slider::SetFill(Image& fill) {
    fill.fillMethod = _direction == Axis::Horizontal ? FillMethod::FromLeft : FillMethod::FromBottom;
    _fill = fill;
    Show();
}

void Slider::SetHandle(RectTransform& handle) {
    _handle = handle;
    Show();
}

void Slider::PointerDown(const PointerEvent& event) {
    Selectable::PointerDown(event);
    Dragged(event);
}

void Slider::Dragged(const PointerEvent& event) {
    if (!IsInteractable()) return;
    // The knob's parent is the track, because Show() places the knob by anchors within it.
    const Rect track = (_handle ? _handle->Object().Parent()->Get<RectTransform>() : Transform()).WorldRect();
    SetNormalizedValue(_direction == Axis::Horizontal ? InverseLerp(track.min.x, track.max.x, event.position.x)
                                                      : InverseLerp(track.min.y, track.max.y, event.position.y));
}

void Slider::Show() {
    const float fraction = NormalizedValue();
    if (_fill) _fill->fillAmount = fraction;
    if (!_handle) return;
    const int axis = _direction == Axis::Horizontal ? 0 : 1;
    Vec2 anchorMin = _handle->AnchorMin();
    Vec2 anchorMax = _handle->AnchorMax();
    // Equal anchors pin the knob to one point of the axis: 3 between 0 and 10 gives 0.3. The other
    // axis keeps its anchors.
    anchorMin[axis] = anchorMax[axis] = fraction;
    _handle->SetAnchors(anchorMin, anchorMax);
}

}  // namespace quenvald
