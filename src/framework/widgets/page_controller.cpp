/*
 * Keeps the dots in the order of the AddPage calls, so a dot's place in the list is its page's
 * index, and focuses one by that index.
 */
#include "framework/widgets/page_controller.h"

#include "framework/utilities/transform_utils.h"

namespace quenvald {

void PageIconController::SetFocused(bool focused) {
    focusImage->SetActive(focused);
    unfocusImage->SetActive(!focused);
}

void PageController::Initialize() {
    TransformUtils::RemoveAllChildren(*container);
    _pageIcons.clear();
}

void PageController::AddPage(bool isFocused) {
    auto& icon = Instantiate(pageIconTemplate, container).Get<PageIconController>();
    _pageIcons.push_back(&icon);
    icon.SetFocused(isFocused);
}

void PageController::ChangePage(int index) {
    // A negative index converts to a huge unsigned one, so at() throws for it too, before any dot
    // has changed.
    const PageIconController* current = _pageIcons.at(index);
    for (PageIconController* icon : _pageIcons) {
        icon->SetFocused(icon == current);
    }
}

}  // namespace quenvald
