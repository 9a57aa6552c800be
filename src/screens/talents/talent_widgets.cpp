/*
 * Carries out what the talents screen asks of its widgets: a cell's picture, level and light, the
 * details bubble, and the badge of a button. The widgets decide nothing themselves; they write to
 * the parts that a layout has put in their fields, which must be set before Created subscribes to
 * the buttons.
 */
#include "screens/talents/talent_widgets.h"

#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "platform/animation/animator.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace quenvald {

void TalentItemController::Created() {
    button->onClick.Subscribe(*this, [this] { OnClicked.Raise(); });
}

void TalentItemController::SetIcon(const TalentData& talent) {
    icon->sprite = talent.sprite;
    // Tiers count from 1 and the array from 0. A tier outside the array makes at() throw.
    card->sprite = tierCards.at(talent.tier - 1);
}

// Level 0 means not yet won. The locked effect is written on both paths, so a cell can go from
// locked to won and back.
void TalentItemController::SetLevel(int level, const LocalizationManager& localizer) {
    const bool locked = level == 0;
    levelText->Object().SetActive(!locked);
    lockIcon->Object().SetActive(locked);
    (locked ? onLocked : onLevelChanged).Raise();
    for (Image* image : lockedEffect) {
        image->effectFactor = locked ? lockedEffectFactor : 0;
    }
    levelText->SetText(localizer.TranslateWithArgs(TextIDs::LevelShort, level));
}

void TalentItemController::ShowOverlay() {
    overlay->Object().SetActive(true);
}

void TalentItemController::HideOverlay() {
    overlay->Object().SetActive(false);
}

void TalentTooltipController::Created() {
    button->onClick.Subscribe(*this, &TalentTooltipController::Hide);
}

void TalentTooltipController::SetInfo(std::string_view titleText, std::string_view descriptionText, Sprite sprite,
                                      int level) {
    title->SetText(titleText);
    description->SetText(descriptionText);
    icon->sprite = sprite;
    icon->color = level > 0 ? White : lockedColor;
}

Signal<>& TalentButton::OnClick() const {
    return button->onClick;
}

void TalentButton::SetNotificationOn(bool on) {
    // Static, so the symbol is made from its name once and not at every call.
    static const Symbol NotificationOn("NotificationOn");
    buttonAnimator->SetBool(NotificationOn, on);
}

}  // namespace quenvald
