#pragma once

#include "platform/ui/image.h"

namespace quenvald {

// One life, which is shown as spent by covering it.
class LifeController final : public Component {
public:
    Image* emptyLifeImage = nullptr;

    bool IsFilled() const { return !emptyLifeImage->Object().IsActiveSelf(); }
    void SetFilled(bool filled) { emptyLifeImage->Object().SetActive(!filled); }
};

}  // namespace quenvald
