#pragma once

#include "platform/core/signal.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/rect_transform.h"

namespace quenvald {

// The base of buttons, toggles and sliders. It takes taps all over its rectangle, plus the hit padding of a graphic on
// the same object, and has no look of its own. One that is not interactable still keeps taps from what lies behind.
class Selectable : public UiComponent, public PressHandler {
public:
    Signal<bool> onInteractableChanged;
    // Only while interactable. Each press is followed by one release, even if the object is hidden meanwhile.
    Signal<> onPressed;
    Signal<> onReleased;

    // Its own setting.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Whether it reacts: its own setting and that of every group above it.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    void Attached() override;
    void Disabled() override { Release(); }
    void PointerDown(const PointerEvent& event) override;
    void PointerUp(const PointerEvent& event) override;

protected:
    // Whether a click counts: the press lasted until the finger was lifted, and it still reacts.
    bool AcceptsClick() const { return _heldToTheEnd && IsInteractable(); }

private:
    void Release();

    bool _interactable = true;
    bool _pressed = false;
    bool _heldToTheEnd = false;
};

// Reports a tap.
class Button final : public Selectable {
public:
    Signal<> onClick;

    void PointerClicked(const PointerEvent& event) override;
};

}  // namespace quenvald
