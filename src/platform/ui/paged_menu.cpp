/*
 * Moves a strip of pages behind a clip, with its place kept as a fraction counted in pages. A drag
 * sets that place directly, while SlideTo only chooses the target and LateUpdate eases toward it
 * in the following frames. Both write through MoveTo, which shifts the strip and tells the
 * listeners, and both a finished drag and an abandoned one end in SlideTo.
 */
#include "platform/ui/paged_menu.h"

#include "platform/time/time.h"
#include "platform/ui/canvas.h"

namespace quenvald {
namespace {

constexpr float SlideSeconds = 0.25f;
// A swipe turns the page when it has come this far, in pages, or ends this fast, in units a second.
constexpr float TurningDistance = 0.3f;
constexpr float TurningSpeed = 450;

}  // namespace

RectTransform& PagedMenu::AddPage(std::string name) {
    const auto left = static_cast<float>(_pages.size());
    // The anchors reach beyond the strip on purpose: the third page spans 2 to 3 strip widths, so
    // pages keep their size and order when the menu is resized.
    RectTransform& page = AddElement(*_strip, std::move(name)).Stretch({left, 0}, {left + 1, 1});
    page.Add<RectClip>();
    _pages.emplace_back(page.Object());
    return page;
}

SceneObject& PagedMenu::Page(int number) const {
    // Number 0 wraps round to a huge index, so at() throws for it as it does for a number past the
    // last page.
    return *_pages.at(static_cast<std::size_t>(number) - 1);
}

float PagedMenu::NormalizedPosition() const {
    return InverseLerp(0, LastPosition(), _position);
}

void PagedMenu::ClickHeader(int number) {
    if (!_opened) return JumpToPage(number);
    if (number >= 1 && number <= PageCount() && number != _currentPage) SlideTo(number);
}

void PagedMenu::JumpToPage(int number) {
    if (number < 1 || number > PageCount()) return;
    // Moving first leaves SlideTo nothing to ease, so the next LateUpdate finds the page at rest
    // and reports the arrival.
    MoveTo(static_cast<float>(number - 1));
    SlideTo(number);
}

void PagedMenu::Attached() {
    UiComponent::Attached();
    Transform().parts.control = this;
    Object().FindOrAdd<RectClip>();
    _strip = AddElement(Object(), "Pages").Fill();
}

void PagedMenu::LateUpdate() {
    if (_pages.empty()) return;
    if (_currentPage == 0) JumpToPage(std::clamp(defaultPageIndex, 0, PageCount() - 1) + 1);
    // MoveTo stays silent when a menu opens on its first page, since the position is 0 already.
    // This gives listeners one report in the first frame regardless.
    if (!std::exchange(_opened, true)) onPositionChanged.Raise(NormalizedPosition());
    if (_drag.IsActive() && swipeLocked) SlideTo(_currentPage);
    if (!_drag.IsActive()) Slide();
}

void PagedMenu::Disabled() {
    if (_drag.IsActive()) SlideTo(_currentPage);
}

void PagedMenu::DragBegan(const PointerEvent& /*event*/) {
    if (_currentPage > 0) _drag.Begin(_position * PageWidth(), LastPosition() * PageWidth());
}

void PagedMenu::Dragged(const PointerEvent& event) {
    // The drag is reckoned in canvas units and the position in pages. The sign turns because a
    // finger that moves left brings on later pages.
    if (_drag.IsActive()) MoveTo(_drag.Move(-event.delta.x, LastPosition() * PageWidth()) / PageWidth());
}

void PagedMenu::DragEnded(const PointerEvent& event) {
    if (!_drag.IsActive()) return;
    // Positive toward later pages. Pressed at 500 and lifted at 300 in a menu 400 wide, the finger
    // has come half a page, which is enough to turn.
    const float travel = (event.pressPosition.x - event.position.x) / PageWidth();
    const float onwardSpeed = travel > 0 ? _drag.Velocity() : -_drag.Velocity();
    // A flick back the way it came calls the turn off.
    const bool turns = std::abs(onwardSpeed) > TurningSpeed ? onwardSpeed > 0 : std::abs(travel) > TurningDistance;
    const int step = travel > 0 ? 1 : -1;
    SlideTo(turns ? std::clamp(_currentPage + step, 1, PageCount()) : _currentPage);
}

float PagedMenu::PageWidth() const {
    // Never below 1, since drags divide by it.
    return std::max(1.0f, Transform().Width());
}

float PagedMenu::LastPosition() const {
    return static_cast<float>(std::max(0, PageCount() - 1));
}

void PagedMenu::MoveTo(float position) {
    if (std::exchange(_position, position) == position) return;
    _strip->SetAnchors({-position, 0}, {1 - position, 1});
    onPositionChanged.Raise(NormalizedPosition());
}

void PagedMenu::SlideTo(int number) {
    _drag.End();
    _slideFrom = _position;
    _slideTime = 0;
    // Returning to the current page still eases back from here but raises nothing. An arrival that
    // is still owed stays owed, so a drag in the middle of a slide does not swallow onPageChanged.
    if (std::exchange(_currentPage, number) == number) return;
    _arriving = true;
    onPageChangeStarted.Raise(number);
}

void PagedMenu::Slide() {
    const auto target = static_cast<float>(_currentPage - 1);
    if (_position != target) {
        _slideTime += Time::UnscaledDeltaTime();
        // Starts fast and settles gently: halfway through the time 0.5 cubed, an eighth of the
        // way, is left. At the end it is exactly 0, so the comparison with the target holds.
        const float rest = 1 - Clamp01(_slideTime / SlideSeconds);
        MoveTo(target + (_slideFrom - target) * rest * rest * rest);
    }
    // Worked out afresh, because a listener that MoveTo called may have chosen another page.
    const bool atRest = _position == static_cast<float>(_currentPage - 1);
    if (atRest && std::exchange(_arriving, false)) onPageChanged.Raise(_currentPage);
}

}  // namespace quenvald
