#pragma once

#include <vector>

#include "framework/views/ui_view_controller.h"

namespace quenvald {

class UIMenuTab;

// One page of the main menu. It stays shown for the life of the scene, and shows one of its tabs at a time.
class MenuController final : public UIViewController {
public:
    struct MenuTabPair {
        UIViewController* viewController = nullptr;
        // A page with a single view needs no button.
        UIMenuTab* uiMenuTab = nullptr;
    };

    std::vector<MenuTabPair> menuTabPairs;

    // For the next time that the page gets the focus.
    void SelectTab(UIViewController& view) { _currentViewController = &view; }
    void OnTabClicked(UIViewController& view);
    std::vector<UIViewController*> GetViewControllers() const;
    void ToggleTabInteraction(const UIViewController& view, bool toggle);

private:
    void OnInitialized() override;
    void OnFocus() override;
    void OnUnfocus() override;

    UIViewController* _currentViewController = nullptr;
};

}  // namespace quenvald
