/*
 * Keeps the navigation buttons and the sliding highlight in step with the paged menu. After
 * Construct has subscribed, the start of a page change selects that page's button, and each change
 * of position moves the highlight.
 */
#include "screens/navigation/nav_bar.h"

#include "platform/animation/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/paged_menu.h"

namespace quenvald {

void NavButton::Created() {
    _animator = &Object().Get<Animator>();
    _button = &Object().Get<Button>();
    activeGroup->alpha = 0;
}

void NavButton::SetSelected(bool selected) {
    // The animator hears only of real changes.
    if (std::exchange(_isSelected, selected) != selected) _animator->SetBool(Selected, selected);
}

void NavButton::ToggleInteractability(bool interactable) {
    _button->SetInteractable(interactable);
}

void NavBar::Construct() {
    pagedMenu->onPageChangeStarted.Subscribe(*this, &NavBar::OnPagedMenuChanged);
    pagedMenu->onPositionChanged.Subscribe(*this, &NavBar::OnPagedMenuPositionUpdated);
}

void NavBar::OnButtonClicked(const NavButton& button) {
    pagedMenu->ClickHeader(button.index);
}

void NavBar::OnPagedMenuChanged(int pageNumber) {
    // Pages count from 1 and the list from 0, so page 3 selects element 2. Page 0 or one past the
    // last makes at() throw.
    OnButtonSelected(*navButtons.at(pageNumber - 1));
}

void NavBar::OnPagedMenuPositionUpdated(float position) {
    // Position 0 is the first page and 1 the last: between -280 and 280, 0.25 gives -140. Clamping
    // keeps the highlight on the bar if the position goes beyond either end.
    overlayTransform->SetAnchoredPosition({Lerp(overlayMinX, overlayMaxX, Clamp01(position)), 0});
}

void NavBar::OnButtonSelected(NavButton& button) {
    if (&button == _currentSelection) return;
    button.SetSelected(true);
    if (_currentSelection) _currentSelection->SetSelected(false);
    _currentSelection = &button;
}

}  // namespace quenvald
