/*
 * Shows one gear slot and sorts its presses by what it shows. SetIcon decides whether the slot
 * counts as filled, and Lock and HideLock decide whether it reacts at all. A lock outranks the
 * rest, so a locked slot raises neither signal.
 */
#include "screens/equipment/equipment_slot_controller.h"

#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "screens/gear_widgets/gear_container.h"
#include "screens/gear_widgets/gear_progress_bar.h"

namespace quenvald {

void EquipmentSlotController::Created() {
    button->onClick.Subscribe(*this, &EquipmentSlotController::OnButtonClicked);
}

void EquipmentSlotController::SetIcon(Sprite icon) {
    _isFilled = static_cast<bool>(icon);
    slot->SetIcon(icon);
    levelText->Object().SetActive(_isFilled);
}

void EquipmentSlotController::SetProgress(int current, int required) {
    gearProgressBar->SetProgress(current, required);
}

void EquipmentSlotController::SetProgressVisible(bool visible) {
    gearProgressBar->Object().SetActive(visible);
}

void EquipmentSlotController::SetLabel(std::string_view title) {
    titleText->SetText(title);
}

void EquipmentSlotController::SetLevel(int level) {
    // The format is saved before the first number overwrites it. With "Lv. {0}", level 3 gives
    // "Lv. 3", and level 4 is still formatted from the original text.
    if (!_levelLabel) _levelLabel = levelText->Text();
    levelText->SetFormatted(*_levelLabel, level);
}

void EquipmentSlotController::Lock(int chapterNumber) {
    if (!_lockedLabel) _lockedLabel = lockedText->Text();
    lockedText->SetFormatted(*_lockedLabel, chapterNumber);
    lockedPanel->SetActive(true);
}

void EquipmentSlotController::OnButtonClicked() {
    if (lockedPanel->IsActiveSelf()) return;
    if (_isFilled) {
        OnSlotClicked.Raise(*this);
    } else {
        onEmptySlotClicked.Raise();
    }
}

}  // namespace quenvald
