#pragma once

#include <string>

#include "platform/graphics/sprite.h"
#include "platform/ui/button.h"

namespace quenvald {

class Image;
class Label;
class TranslationComponent;
class UIViewController;

struct UIMenuTabSkin {
    Sprite iconSelected;
    Sprite iconUnselected;
    std::string titleKey = "TAB_NAME";
};

// Shows a tab as chosen or not. The backer dulls a tab that is not.
class UIMenuTabSkinController final : public Component {
public:
    Image* backer = nullptr;
    Image* icon = nullptr;
    Label* tabLabel = nullptr;
    TranslationComponent* translationComponent = nullptr;
    UIMenuTabSkin skin;

    void Refresh(bool isSelected);

    void Created() override;

private:
    bool _isSelected = false;
};

// The button that leads to one view of a tabbed menu.
class UIMenuTab final : public UiComponent {
public:
    Signal<UIViewController&> OnClicked;

    Button* button = nullptr;
    UIMenuTabSkinController* skinController = nullptr;

    void Construct(UIViewController& view, bool initiallySelected);
    void Refresh(const UIViewController& currentView);

private:
    UIViewController* _viewController = nullptr;
};

}  // namespace quenvald
