#pragma once

#include "platform/text/label.h"
#include "platform/ui/button.h"

namespace quenvald {

// A button that offers an advertisement, with a count of how many rewards are waiting.
class AdButton final : public UiComponent {
public:
    Signal<> OnClick;

    Button* button = nullptr;
    SceneObject* countContainer = nullptr;
    Label* countText = nullptr;

    // A count shows from 2 on.
    void SetCount(int value);

    void Created() override;
};

}  // namespace quenvald
