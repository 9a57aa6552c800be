/*
 * Gathers the MenuController of each page of a paged menu and moves the focus between them. Page
 * turns reported by the paged menu and calls to SwipeToView both end in ChangeMenu, so one page at
 * most holds the focus. Construct has to run before Initialize, which walks the list it fills.
 */
#include "screens/navigation/paged_menu_view_controller.h"

#include <algorithm>

#include "platform/ui/paged_menu.h"
#include "screens/navigation/menu_controller.h"

namespace quenvald {

void PagedMenuViewController::Construct() {
    for (int number = 1; number <= pagedMenu->PageCount(); ++number) {
        _menuControllers.push_back(&pagedMenu->Page(number).Get<MenuController>());
    }
    pagedMenu->onPageChanged.Subscribe(*this, &PagedMenuViewController::OnMenuChanged);
    pagedMenu->defaultPageIndex = DefaultMenuIndex;
}

void PagedMenuViewController::Initialize() {
    for (MenuController* page : _menuControllers) {
        page->Show();
    }
}

// Pages are matched by address, and one that is not in the list is ignored. A page found at index
// 3 clicks header 4. ChangeMenu runs before the tab click, which goes to the current controller.
void PagedMenuViewController::SwipeToView(const UIViewController& page, UIViewController& tab) {
    const auto found = std::find(_menuControllers.begin(), _menuControllers.end(), &page);
    if (found == _menuControllers.end()) return;

    const auto index = static_cast<int>(found - _menuControllers.begin());
    pagedMenu->ClickHeader(index + 1);
    ChangeMenu(index);
    _currentMenuController->OnTabClicked(tab);
}

// The index must be within the list, because at() throws otherwise.
void PagedMenuViewController::ChangeMenu(int index) {
    if (_currentMenuController) _currentMenuController->Unfocus();
    _currentMenuController = _menuControllers.at(index);
    _currentMenuController->Focus();
}

}  // namespace quenvald
