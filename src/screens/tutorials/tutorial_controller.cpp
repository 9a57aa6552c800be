#include "screens/tutorials/tutorial_controller.h"

#include "progression/catalog/gear_data.h"
#include "progression/catalog/talent_data.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/gear/gear_registry.h"
#include "progression/talents/talent_registry.h"
#include "progression/wallet/player_registry.h"
#include "screens/character/character_controller.h"
#include "screens/tutorials/character_level_up_tutorial_controller.h"
#include "screens/tutorials/talent_tutorial_controller.h"
#include "screens/tutorials/upgrade_weapon_tutorial_controller.h"

namespace quenvald {
namespace {

constexpr int LevelUpChapter = 0;
constexpr int TalentChapter = 1;

bool ShowIf(bool due, UIViewController& overlay) {
    if (due) overlay.Show();
    return due;
}

}  // namespace

void TutorialController::Construct(PlayerRegistry& playerRegistry, ChapterRegistry& chapterRegistry,
                                   GearRegistry& gearRegistry, const TalentRegistry& talentRegistry,
                                   const Database& database, const UnlockManager& unlockManager, PagedMenu& pagedMenu,
                                   const LocalizationManager& localizer) {
    _playerRegistry = &playerRegistry;
    _chapterRegistry = &chapterRegistry;
    _gearRegistry = &gearRegistry;
    _talentRegistry = &talentRegistry;
    _database = &database;
    _unlockManager = &unlockManager;
    _localizer = &localizer;

    DialogBoxController& speech = *dialogBoxController;
    characterLevelUpTutorialController->Construct(*characterController, *homeController, speech, pagedMenu);
    talentTutorialController->Construct(*equipmentController, *talentController, speech, pagedMenu);
    upgradeWeaponTutorialController->Construct(gearRegistry, *equipmentController, speech, pagedMenu);
}

bool TutorialController::IsTalentTutorialActive() const {
    return talentTutorialController->IsShown();
}

void TutorialController::OnInitialized() {
    characterController->OnHeroLevelUp.Subscribe(*this, &TutorialController::TryShowAdventureUnlockPopUp);
    unlockPopUpController->OnHidden.Subscribe(*this, &TutorialController::OnUnlockPopUpHidden);
    _playerRegistry->OnNotEnoughCurrency.Subscribe(*this, &TutorialController::OnNotEnoughCurrency);
}

void TutorialController::TryShowOverlays() {
    // One lesson at a time: a second hand and speech bubble over the first would leave the player two things to tap.
    if (!tutorialEnabled || RunningOverlay()) return;
    if (!TryShowLevelUpOnboarding() && !TryShowTalentOnboarding()) TryShowUpgradeWeaponOnboarding();
}

bool TutorialController::TryShowLevelUpOnboarding() {
    const bool due = _playerRegistry->CanUpgradeHero() && HasJustCompleted(LevelUpChapter) &&
                     _playerRegistry->GetSelectedHeroLevel() == 1;
    return ShowIf(due, *characterLevelUpTutorialController);
}

bool TutorialController::TryShowTalentOnboarding() {
    const TalentProgressionDataElement* row = _talentRegistry->GetCurrentTalentProgression();
    const bool due = row && row->level == 0 && _playerRegistry->CanConsume(row->currency, row->cost) &&
                     HasJustCompleted(TalentChapter);
    return ShowIf(due, *talentTutorialController);
}

bool TutorialController::TryShowUpgradeWeaponOnboarding() {
    IGearProfile* bow = _gearRegistry->GetGearProfileById(bowGearData->id);
    const bool due = bow && _gearRegistry->GetGearProgression(*bowGearData).level == 1 &&
                     _gearRegistry->CanUpgrade(*bow) && _gearRegistry->IsEquipped(*bow) &&
                     !OwnsEveryRarityFrom(*bowGearData);
    return ShowIf(due, *upgradeWeaponTutorialController);
}

bool TutorialController::HasJustCompleted(int chapterIndex) const {
    return _playerRegistry->PlayerProfile().LastChapterIndex() == chapterIndex &&
           _chapterRegistry->GetLastChapterProfile().Complete();
}

bool TutorialController::OwnsEveryRarityFrom(const GearData& gear) const {
    for (const GearData* item = &gear; item; item = _gearRegistry->GetNextGearUpgrade(*item)) {
        if (!_gearRegistry->GetGearProfileById(item->id)) return false;
    }
    return true;
}

UIViewController* TutorialController::RunningOverlay() const {
    const std::initializer_list<UIViewController*> overlays{characterLevelUpTutorialController,
                                                            talentTutorialController, upgradeWeaponTutorialController};
    for (UIViewController* overlay : overlays) {
        if (overlay->IsShown()) return overlay;
    }
    return nullptr;
}

// The hand must not insist on a price that the player can no longer pay.
void TutorialController::OnNotEnoughCurrency() {
    if (UIViewController* overlay = RunningOverlay()) overlay->Hide();
}

}  // namespace quenvald
