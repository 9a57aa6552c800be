/*
 * Dresses a reward's button in one state's sprite, tint and caption; chapterBackColor and
 * canvasGroupAlpha are not applied here.
 */
#include "screens/shop/skinnable_reward_button.h"

#include "framework/localization/translation_component.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"

namespace quenvald {

void SkinnableRewardButton::UpdateDisplay(const SkinnableButtonSettings& settings) {
    image->sprite = settings.buttonSprite;
    image->color = settings.buttonImageColor;
    // Takes the key, not a finished text, and reuses the component on later updates.
    text->Object().FindOrAdd<TranslationComponent>().SetTranslationKey(settings.buttonText);
    text->color = settings.buttonTextColor;
}

}  // namespace quenvald
