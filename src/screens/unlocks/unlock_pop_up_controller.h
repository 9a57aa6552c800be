#pragma once

#include <deque>

#include "framework/views/ui_view_controller.h"
#include "platform/scene/world.h"
#include "progression/catalog/unlock_data.h"

namespace quenvald {

class Image;
class Label;

// The lines of one pop-up, with their descriptions translated. Not a vector, because a record cannot be moved.
using UnlockList = std::deque<UnlockableElementData>;

// One line of the unlock pop-up.
class UnlockableElement final : public Component {
public:
    Image* image = nullptr;
    Label* text = nullptr;

    void Init(const UnlockableElementData& data);
};

// Lists what has just become available. It is shown with a const UnlockList*.
class UnlockPopUpController final : public UIViewController {
public:
    SceneObject* listParent = nullptr;
    Template unlockableElementTemplate;

private:
    void OnShow(const std::any& param) override;
};

}  // namespace quenvald
