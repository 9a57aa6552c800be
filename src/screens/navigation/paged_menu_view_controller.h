#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace quenvald {

class MenuController;
class PagedMenu;
class UIViewController;

// Keeps the focus on the page that is in front. The paged menu numbers its pages from 1; here they are counted from 0.
class PagedMenuViewController final : public Component {
public:
    static constexpr int DefaultMenuIndex = 2;

    PagedMenu* pagedMenu = nullptr;

    void Construct();
    // Shows every page, which sets up its tabs.
    void Initialize();

    void SwipeToView(const UIViewController& page, UIViewController& tab);
    void ChangeMenu(int index);

    const std::vector<MenuController*>& MenuControllers() const { return _menuControllers; }
    // Null before the first change.
    MenuController* CurrentMenuController() const { return _currentMenuController; }

private:
    void OnMenuChanged(int pageNumber) { ChangeMenu(pageNumber - 1); }

    std::vector<MenuController*> _menuControllers;
    MenuController* _currentMenuController = nullptr;
};

}  // namespace quenvald
