/*
 * Places the box at one of three heights and has its text translated from a key.
 */
#include "screens/tutorials/dialog_box_controller.h"

#include "framework/localization/translation_component.h"
#include "platform/text/label.h"

namespace quenvald {

void DialogBoxController::Show(const DialogBoxData& data) {
    text->Object().FindOrAdd<TranslationComponent>().SetTranslationKey(data.content);

    float y = 0.5f;
    if (data.position == Position::BOTTOM) y = screenOffsetPercentage;
    if (data.position == Position::TOP) y = 1 - screenOffsetPercentage;
    // Both anchors share one y, so the box spans the width; at 0.15, TOP gives 0.85.
    rectTransform->SetAnchors({0, y}, {1, y}).SetAnchoredPosition({0, 0});
    Object().SetActive(true);
}

void DialogBoxController::Hide() {
    Object().SetActive(false);
}

}  // namespace quenvald
