/*
 * Fills the ability cards and the tooltip's lines from the same ability data, and turns a click on
 * a card into a signal that carries the card itself. Names and descriptions are set as translation
 * keys, not as finished text. The tooltip's panel starts hidden and follows the press and release
 * of its button.
 */
#include "run/screens/ability_choice/ability_items.h"

#include "framework/localization/translation_component.h"
#include "platform/kit/selectable_press_release.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "progression/catalog/ability_data.h"

namespace quenvald {

void AbilityInfoItem::Initialize(const AbilityData* ability) {
    Object().SetActive(ability != nullptr);
    if (!ability) return;

    icon->sprite = ability->sprite;
    nameText->Object().FindOrAdd<TranslationComponent>().SetTranslationKey(ability->title);
    descriptionText->Object().FindOrAdd<TranslationComponent>().SetTranslationKey(ability->description);
}

void AbilitySelectorItemController::Created() {
    abilityButton->onClick.Subscribe(*this, [this] { OnSelected.Raise(*this); });
}

void AbilitySelectorTooltip::Created() {
    panel->SetActive(false);
    tooltipButton->onPress.Subscribe(*this, [this] { panel->SetActive(true); });
    tooltipButton->onRelease.Subscribe(*this, [this] { panel->SetActive(false); });
}

void AbilitySelectorTooltip::LoadAbilityData(std::span<const AbilityData* const> abilities) {
    // Goes by the lines, not by the abilities: with three lines and two abilities the third line
    // gets null and hides, and abilities beyond the last line are left out.
    for (std::size_t slot = 0; slot < abilityInfoItems.size(); ++slot) {
        abilityInfoItems[slot]->Initialize(slot < abilities.size() ? abilities[slot] : nullptr);
    }
}

}  // namespace quenvald
