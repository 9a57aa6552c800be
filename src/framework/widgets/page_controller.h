#pragma once

#include <vector>

#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"

namespace quenvald {

// One dot of a PageController.
class PageIconController final : public Component {
public:
    SceneObject* focusImage = nullptr;
    SceneObject* unfocusImage = nullptr;

    void SetFocused(bool focused);
};

// A row of dots that shows which of a few pages is in front.
class PageController final : public UiComponent {
public:
    Template pageIconTemplate;
    SceneObject* container = nullptr;

    // Starts again without any dots.
    void Initialize();
    void AddPage(bool isFocused);
    // Throws for a page that has not been added.
    void ChangePage(int index);

private:
    std::vector<PageIconController*> _pageIcons;
};

}  // namespace quenvald
