/*
 * Turns pointer events into press, release and click signals. A press needs the control to be
 * interactable, and a click needs that again when it arrives.
 */
#include "platform/ui/button.h"

#include "platform/ui/canvas.h"

namespace quenvald {

void Selectable::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) onInteractableChanged.Raise(interactable);
}

bool Selectable::IsInteractable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = object->Find<CanvasGroup>();
        if (group && group->IsComponentEnabled() && !group->interactable) return false;
    }
    return _interactable;
}

void Selectable::Attached() {
    UiComponent::Attached();
    Transform().parts.control = this;
}

void Selectable::PointerDown(const PointerEvent& /*event*/) {
    if (!IsInteractable()) return;
    _pressed = true;
    onPressed.Raise();
}

void Selectable::PointerUp(const PointerEvent& /*event*/) {
    // Noted before Release clears it. A press that was cut short by disabling has already been
    // released, so this becomes false and the click is refused.
    _heldToTheEnd = _pressed;
    Release();
}

void Selectable::Release() {
    if (std::exchange(_pressed, false)) onReleased.Raise();
}

void Button::PointerClicked(const PointerEvent& /*event*/) {
    if (AcceptsClick()) onClick.Raise();
}

}  // namespace quenvald
