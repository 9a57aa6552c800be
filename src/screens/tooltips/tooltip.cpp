/*
 * Places the bubble beside a target and sets its arrow on the edge that faces it, either at a
 * given offset or wherever there is room on the screen. Both ways call Open first, as they need
 * the size of the bubble with its new content. Activators share one such bubble: a press shows it
 * with their own text, and a release or being disabled hides it.
 */
#include "screens/tooltips/tooltip.h"

#include <algorithm>

#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/text/label.h"
#include "platform/ui/layout.h"
#include "progression/views/currency_controller.h"

namespace quenvald {
namespace {

constexpr float NegligibleOffset = 0.1f;
// How far along its edge the arrow may go before it meets the corner's curve.
constexpr float ArrowTravel = 0.7f;
constexpr float ArrowReach = 22;
constexpr float ScreenMargin = 8;

// With a most of 0.7, an offset of 0.05 gives 0, 0.5 stays as it is and -3 gives -0.7.
float Shift(float offset, float most) {
    return std::abs(offset) < NegligibleOffset ? 0 : std::clamp(offset, -most, most);
}

}  // namespace

void Tooltip::Show(const RectTransform& target, std::string_view content, Vec2 offset) {
    if (text) text->SetText(content);
    const Vec2 half = Open();
    Object().SetPosition(target.Object().Position() + Vec3(offset * OffsetUnit, 0));

    // The longer axis of the offset picks the edge. At (0.2, 1.5) the bubble stands above the
    // target, so the arrow goes to the bottom edge, a fifth of the half-width to the left, and
    // points down.
    if (std::abs(offset.x) < std::abs(offset.y)) {
        PlaceArrow(-half * Vec2(Shift(offset.x, ArrowTravel), Shift(offset.y, 1)), offset.y < 0 ? 180 : 0);
    } else {
        PlaceArrow(-half * Vec2(Shift(offset.x, 1), Shift(offset.y, ArrowTravel)), offset.x < 0 ? 90 : -90);
    }
}

void Tooltip::ShowAt(const RectTransform& target) {
    const Vec2 half = Open();
    const Vec2 screen = App().screen.CanvasSize();
    const Rect area = target.WorldRect();

    const bool above = area.max.y + ArrowReach + 2 * half.y <= screen.y - CurrencyBarHeight;
    // On a screen 1000 wide, a bubble 400 wide has a play of 500 - 200 - 8 = 292, so its middle
    // stays between 208 and 792. A bubble too wide for the screen gets 0 and is centred; a
    // negative play would turn the clamp's bounds round.
    const float play = std::max(0.0f, screen.x / 2 - half.x - ScreenMargin);
    const float x = std::clamp(area.Centre().x, screen.x / 2 - play, screen.x / 2 + play);
    Object().SetPosition({x, above ? area.max.y + ArrowReach + half.y : area.min.y - ArrowReach - half.y, 0});

    // The arrow makes up for what the clamp took: with the target at 900 and that bubble at 792 it
    // moves 108 to the right, within its limit of 140.
    const float along = std::clamp(area.Centre().x - x, -ArrowTravel * half.x, ArrowTravel * half.x);
    PlaceArrow({along, above ? -half.y : half.y}, above ? 0 : 180);
}

// Answers half of the size that the bubble takes with its present content.
Vec2 Tooltip::Open() {
    Object().SetActive(true);
    // The layout is run at once, because the callers place the bubble by its size straight away.
    LayOutNow(Object());
    return Transform().Size() / 2.0f;
}

void Tooltip::PlaceArrow(Vec2 place, float degrees) {
    indicator->SetAnchoredPosition(place);
    indicator->Object().SetLocalRotation(degrees);
}

void TooltipActivator::Created() {
    if (!prefilledContent.empty()) SetContent(prefilledContent);
}

void TooltipActivator::SetContent(std::string content) {
    _content = std::move(content);
    _hasContent = true;
    // The canvas is searched only while no tooltip has been found, so later calls just change the
    // text.
    if (_tooltip) return;
    if (const SceneObject* canvas = FindObject("UICanvas")) _tooltip = canvas->FindInChildren<Tooltip>();
}

void TooltipActivator::PointerDown(const PointerEvent& /*event*/) {
    if (!_hasContent) return Log::Error("This tooltip activator has not been initialized !");
    if (!_tooltip) return Log::Error("No Tooltip found in the scene!");
    _isShowing = true;
    _tooltip->Show(Transform(), _content, offset);
}

void TooltipActivator::Dismiss() {
    // Only the activator that is showing hides the bubble, so disabling another one does not close
    // it.
    if (std::exchange(_isShowing, false) && _tooltip) _tooltip->Hide();
}

}  // namespace quenvald
