#pragma once

#include <vector>

#include "platform/core/signal.h"
#include "platform/ui/rect_transform.h"

namespace quenvald {

class Animator;
class Button;
class PagedMenu;

// The button of one page. Its animator raises the icon and brings in the caption while it is selected.
class NavButton final : public Component {
public:
    static constexpr char Selected[] = "IsSelected";

    Signal<NavButton&> OnClicked;

    // What a tutorial's hand points at.
    RectTransform* center = nullptr;
    // What only the selected button shows.
    CanvasGroup* activeGroup = nullptr;
    // The number of its page.
    int index = 0;

    bool IsSelected() const { return _isSelected; }
    void SetSelected(bool selected);
    void Click() { OnClicked.Raise(*this); }
    void ToggleInteractability(bool interactable);

    void Created() override;

private:
    Animator* _animator = nullptr;
    Button* _button = nullptr;
    bool _isSelected = false;
};

// The highlight that slides under the buttons as the pages move, and the selection that follows it.
class NavBar final : public Component {
public:
    PagedMenu* pagedMenu = nullptr;
    RectTransform* overlayTransform = nullptr;
    std::vector<NavButton*> navButtons;
    // Where the highlight is at the first page and at the last.
    float overlayMinX = 0;
    float overlayMaxX = 0;

    void Construct();
    void OnButtonClicked(const NavButton& button);

private:
    void OnPagedMenuChanged(int pageNumber);
    void OnPagedMenuPositionUpdated(float position);
    void OnButtonSelected(NavButton& button);

    NavButton* _currentSelection = nullptr;
};

}  // namespace quenvald
