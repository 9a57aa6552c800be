#pragma once

#include "screens/tutorials/guided_tutorial_controller.h"

namespace quenvald {

class CharacterController;
class CurrencyButton;
class HomeController;

// Leads to the hero's page, has the first level bought, and leads back to the tower and its Play button.
class CharacterLevelUpTutorialController final : public GuidedTutorialController {
public:
    Vec2 pointerOffset{0};
    DialogBoxData dialogBoxData1;

    RectTransform* levelUpButton = nullptr;
    Vec2 levelButtonPointerOffset{0};
    DialogBoxData dialogBoxData2;

    // In seconds, for the level-up to be enjoyed.
    float delayBeforeTowerStep = 3;
    Vec2 towerButtonPointerOffset{0};

    CurrencyButton* playButton = nullptr;
    Vec2 playButtonPointerOffset{0};
    DialogBoxData dialogBoxData3;

    void Construct(CharacterController& characterController, HomeController& homeController,
                   DialogBoxController& dialogBoxController, PagedMenu& pagedMenu);

private:
    using Self = CharacterLevelUpTutorialController;

    void OnShow(const std::any& param) override;
    void StopFollowing() override;

    void OnCharacterViewFocused();
    void OnHeroLevelUp();
    void ShowTowerPointerStep();
    void OnHomeViewFocused();
    void OnPlayButtonClicked() { Hide(); }

    CharacterController* _characterController = nullptr;
    HomeController* _homeController = nullptr;
};

}  // namespace quenvald
