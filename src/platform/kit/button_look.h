#pragma once

#include "platform/kit/palette.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace quenvald::kit {

// Shows whether the selectable on its object is interactable: if not, the face turns grey and what is on it fades. It
// follows the selectable's own setting only, so a screen that is locked for a moment does not flicker.
class ButtonLook final : public Component {
public:
    ButtonLook(Image& face, CanvasGroup& content, Tone tone);

    void SetTone(Tone tone);

    void Attached() override;

private:
    void Show();

    Image* _face;
    CanvasGroup* _content;
    Tone _tone;
};

}  // namespace quenvald::kit
