/*
 * Shows the combo count at a size that grows with it, up to a limit.
 */
#include "run/hud/combo_text_controller.h"

#include "platform/scene/scene_object.h"
#include "platform/text/world_label.h"

namespace quenvald {

void ComboTextController::Created() {
    Object().SetParent(nullptr);
    _startScale = Object().LocalScale();
    _scaleStep = maxScale / static_cast<float>(maxCombo);
}

void ComboTextController::Show(int comboCount) {
    tmp->SetFormatted("x{0}", comboCount);
    // With the defaults a step is 0.1: 5 gives 0.5, raised to 1; 15 gives 1.5; 30 stops at 2.
    const float growth = std::max(std::min(_scaleStep * static_cast<float>(comboCount), maxScale), 1.0f);
    Object().SetLocalScale(_startScale + growth);
    // Restarts its animation.
    Object().SetActive(false);
    Object().SetActive(true);
}

}  // namespace quenvald
