#pragma once

#include <string>
#include <string_view>

#include "platform/ui/pointer_handlers.h"
#include "platform/ui/rect_transform.h"

namespace quenvald {

class Label;

// A bubble with an arrow that points at what it explains. It takes no taps.
class Tooltip final : public UiComponent {
public:
    // Canvas units to one unit of an offset.
    static constexpr float OffsetUnit = 100;

    // Null in a bubble that holds other things.
    Label* text = nullptr;
    // A child of the bubble that points down when it is not turned.
    RectTransform* indicator = nullptr;

    // Puts the bubble's middle at an offset from the target.
    void Show(const RectTransform& target, std::string_view content, Vec2 offset);
    // For a target that may be anywhere: over it, or under it where there is no room, and within the screen.
    void ShowAt(const RectTransform& target);
    void Hide() { Object().SetActive(false); }

private:
    Vec2 Open();
    void PlaceArrow(Vec2 place, float degrees);
};

// Shows the scene's tooltip for as long as its control is held, whether or not the control is interactable.
class TooltipActivator final : public UiComponent, public PressHandler {
public:
    std::string prefilledContent;
    Vec2 offset{0};

    void SetContent(std::string content);

    void Created() override;
    void Disabled() override { Dismiss(); }
    void PointerDown(const PointerEvent& event) override;
    void PointerUp(const PointerEvent& /*event*/) override { Dismiss(); }

private:
    void Dismiss();

    Handle<Tooltip> _tooltip;
    std::string _content;
    bool _hasContent = false;
    bool _isShowing = false;
};

}  // namespace quenvald
