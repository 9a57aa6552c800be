#pragma once

#include <vector>

#include "framework/ads/game_ads_manager.h"
#include "framework/views/ui_view_controller.h"

namespace quenvald {

class AbilityData;
class AbilitySelectorItemController;
class AbilitySelectorTooltip;
class Button;

// Offers up to three abilities as cards, and a new offer for an advertisement. The run rolls them, and hides the view.
class AbilitySelectorController final : public UIViewController {
public:
    struct Parameters {
        // One for each slot. A slot whose entry is null or missing is hidden.
        std::vector<const AbilityData*> abilityCandidates;
        bool abilityRerollAvailable = false;
    };

    Signal<const AbilityData&> OnAbilitySelected;
    Signal<> OnAbilityRerollActivated;

    std::vector<AbilitySelectorItemController*> abilitySelectorItems;
    AbilitySelectorTooltip* abilitySelectorTooltip = nullptr;
    SceneObject* abilityFreeRerollContainer = nullptr;
    Button* abilityFreeRerollButton = nullptr;

    void Construct(GameAdsManager& adsManager) { _adsManager = &adsManager; }

private:
    void OnInitialized() override;
    void OnShow(const std::any& param) override;

    void OnAbilityItemSelected(AbilitySelectorItemController& item);
    void OnFreeAbilityRerollClicked();
    void OnRerollAdFinished(AdResult result);

    std::vector<const AbilityData*> _currentAbilityList;
    GameAdsManager* _adsManager = nullptr;
};

}  // namespace quenvald
