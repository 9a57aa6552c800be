#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace quenvald {

class WorldLabel;

// A combo count in the arena, which is the larger the longer the combo.
class ComboTextController final : public Component {
public:
    WorldLabel* tmp = nullptr;
    // What is added to its scale at the longest combo.
    float maxScale = 2;
    int maxCombo = 20;

    void Show(int comboCount);

    void Created() override;

private:
    Vec3 _startScale{1};
    float _scaleStep = 0;
};

}  // namespace quenvald
