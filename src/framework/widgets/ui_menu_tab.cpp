/*
 * Ties a tab button to one view and shows whether that view is the current one. A click only
 * raises OnClicked with the view; the look changes when the menu calls Refresh afterwards.
 */
#include "framework/widgets/ui_menu_tab.h"

#include "framework/localization/translation_component.h"
#include "platform/ui/image.h"

namespace quenvald {

void UIMenuTabSkinController::Refresh(bool isSelected) {
    _isSelected = isSelected;
    backer->SetComponentEnabled(!isSelected);
    icon->sprite = isSelected ? skin.iconSelected : skin.iconUnselected;
}

// A menu chooses its first tab before it is shown, which is before this.
void UIMenuTabSkinController::Created() {
    Refresh(_isSelected);
    translationComponent->SetTranslationKey(skin.titleKey);
}

void UIMenuTab::Construct(UIViewController& view, bool initiallySelected) {
    _viewController = &view;
    button->onClick.Subscribe(*this, [this] { OnClicked.Raise(*_viewController); });
    skinController->Refresh(initiallySelected);
}

void UIMenuTab::Refresh(const UIViewController& currentView) {
    // Views are compared by address, so only the very object given to Construct matches.
    skinController->Refresh(&currentView == _viewController);
}

}  // namespace quenvald
