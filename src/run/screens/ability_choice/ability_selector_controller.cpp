/*
 * Shows an offer of abilities and reports the player's choice, without granting or rolling
 * anything itself. OnShow keeps the offer with one entry for each card, and a click finds its
 * ability there through the card's index. The indices are given out once, in OnInitialized, so the
 * cards must keep their number and order afterwards.
 */
#include "run/screens/ability_choice/ability_selector_controller.h"

#include "platform/ui/button.h"
#include "run/screens/ability_choice/ability_items.h"

namespace quenvald {

void AbilitySelectorController::OnInitialized() {
    int index = 0;
    for (AbilitySelectorItemController* item : abilitySelectorItems) {
        item->index = index++;
        item->OnSelected.Subscribe(*this, &AbilitySelectorController::OnAbilityItemSelected);
    }
    abilityFreeRerollButton->onClick.Subscribe(*this, &AbilitySelectorController::OnFreeAbilityRerollClicked);
}

void AbilitySelectorController::OnShow(const std::any& param) {
    const auto& parameters = std::any_cast<const Parameters&>(param);
    _currentAbilityList = parameters.abilityCandidates;
    // Pads a short offer with nulls and cuts a long one, so that indexing by card below stays in
    // range: two candidates for three cards leave the third null, which hides its face.
    _currentAbilityList.resize(abilitySelectorItems.size());

    abilitySelectorTooltip->LoadAbilityData(_currentAbilityList);
    for (std::size_t slot = 0; slot < abilitySelectorItems.size(); ++slot) {
        abilitySelectorItems[slot]->face->Initialize(_currentAbilityList[slot]);
    }
    abilityFreeRerollContainer->SetActive(parameters.abilityRerollAvailable);
}

void AbilitySelectorController::OnAbilityItemSelected(AbilitySelectorItemController& item) {
    OnAbilitySelected.Raise(*_currentAbilityList.at(static_cast<std::size_t>(item.index)));
}

void AbilitySelectorController::OnFreeAbilityRerollClicked() {
    _adsManager->ShowRewarded({*this, &AbilitySelectorController::OnRerollAdFinished}, AdContext::FreeAbilityReroll);
}

void AbilitySelectorController::OnRerollAdFinished(AdResult result) {
    // The view may have been hidden while the advertisement ran, and then even a completed one
    // must not ask for a new offer.
    if (result == AdResult::Complete && IsShown()) OnAbilityRerollActivated.Raise();
}

}  // namespace quenvald
