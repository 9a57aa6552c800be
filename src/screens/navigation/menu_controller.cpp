/*
 * Keeps one view of a page shown and its tabs in step with it. SelectTab merely stores the choice,
 * and OnFocus applies it to the views and tabs. OnTabClicked therefore stores the view and asks
 * for the focus right after.
 */
#include "screens/navigation/menu_controller.h"

#include "framework/widgets/ui_menu_tab.h"
#include "platform/ui/button.h"

namespace quenvald {

void MenuController::OnInitialized() {
    // The list must be filled by now, as front() needs an element. The first pair is the opening
    // view, and an earlier SelectTab is overwritten.
    _currentViewController = menuTabPairs.front().viewController;
    for (const auto& [view, tab] : menuTabPairs) {
        const bool isCurrent = view == _currentViewController;
        if (isCurrent) {
            view->Show();
        } else {
            view->Hide();
        }
        if (!tab) continue;
        tab->Construct(*view, isCurrent);
        tab->OnClicked.Subscribe(*this, &MenuController::OnTabClicked);
    }
}

void MenuController::OnFocus() {
    for (const auto& [view, tab] : menuTabPairs) {
        if (view == _currentViewController) {
            view->Show();
            view->Focus();
        } else {
            // The reverse of the order above: a view loses the focus while it is still shown.
            view->Unfocus();
            view->Hide();
        }
        if (tab) tab->Refresh(*_currentViewController);
    }
}

void MenuController::OnUnfocus() {
    for (const MenuTabPair& pair : menuTabPairs) {
        // Nothing is hidden here, so the current view stays visible without the focus.
        pair.viewController->Unfocus();
    }
}

void MenuController::OnTabClicked(UIViewController& view) {
    SelectTab(view);
    Focus();
}

std::vector<UIViewController*> MenuController::GetViewControllers() const {
    std::vector<UIViewController*> views;
    for (const MenuTabPair& pair : menuTabPairs) {
        views.push_back(pair.viewController);
    }
    return views;
}

void MenuController::ToggleTabInteraction(const UIViewController& view, bool toggle) {
    for (const MenuTabPair& pair : menuTabPairs) {
        if (pair.viewController == &view && pair.uiMenuTab) pair.uiMenuTab->button->SetInteractable(toggle);
    }
}

}  // namespace quenvald
