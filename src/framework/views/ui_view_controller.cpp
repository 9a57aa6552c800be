/*
 * Runs a view through showing, hiding and focus, calling the subclass's hooks and raising signals
 * in a fixed order around the activation of its object.
 */
#include "framework/views/ui_view_controller.h"

namespace quenvald {

void UIViewController::Show(const std::any& param) {
    if (_isShown) return;
    if (!std::exchange(_initialized, true)) OnInitialized();

    // Set before the hooks run, so a nested Show from one of them returns at once.
    _isShown = true;
    OnBeforeShow(param);
    Object().SetActive(true);
    OnShow(param);
    onShow.Raise();
    OnShown.Raise();
}

void UIViewController::Hide() {
    _isShown = false;
    OnBeforeHide();
    Object().SetActive(false);
    OnHide();
    onHide.Raise();
    OnHidden.Raise();
}

void UIViewController::Focus() {
    OnFocused.Raise(*this);
    onFocus.Raise();
    OnFocus();
}

void UIViewController::Unfocus() {
    OnUnfocus();
    OnUnfocused.Raise(*this);
}

}  // namespace quenvald
