#include "screens/tutorials/tutorial_controller.h"

#include <algorithm>

#include "progression/catalog/gear_data.h"
#include "progression/catalog/talent_data.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/gear/gear_registry.h"
#include "progression/talents/talent_registry.h"
#include "progression/wallet/player_registry.h"
#include "screens/character/character_controller.h"
#include "screens/season/season_complete_controller.h"
#include "screens/tutorials/character_level_up_tutorial_controller.h"
#include "screens/tutorials/talent_tutorial_controller.h"
#include "screens/tutorials/upgrade_weapon_tutorial_controller.h"

namespace quenvald {
namespace {

constexpr int LevelUpChapter = 0;
constexpr int TalentChapter = 1;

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

// The saved names are part of the save.
std::array<TutorialController::Lesson, 3> TutorialController::Lessons() const {
    return {{
        {"hero_level_up", characterLevelUpTutorialController, &TutorialController::IsLevelUpDue},
        {"talent_roll", talentTutorialController, &TutorialController::IsTalentDue},
        {"weapon_upgrade", upgradeWeaponTutorialController, &TutorialController::IsWeaponDue},
    }};
}

void TutorialController::OnInitialized() {
    characterController->OnHeroLevelUp.Subscribe(*this, [this] { TryShowAdventureUnlockPopUp(); });
    unlockPopUpController->OnHidden.Subscribe(*this, &TutorialController::OnUnlockPopUpHidden);
    seasonCompleteController->OnHidden.Subscribe(*this, &TutorialController::OnAnnouncementHidden);
    _playerRegistry->OnNotEnoughCurrency.Subscribe(*this, &TutorialController::OnNotEnoughCurrency);
    for (const Lesson& lesson : Lessons()) {
        lesson.overlay->OnHidden.Subscribe(*this, &TutorialController::OnOverlayHidden);
    }
}

void TutorialController::OnShow(const std::any& /*param*/) {
    if (TryShowAnnouncement()) return;
    // Once the menu has opened its pages, which the tutorial leads through.
    CallAfter(0, [this] { ResumeUnfinishedTutorial(); });
}

void TutorialController::TryShowOverlays() {
    // One lesson at a time: a second hand and speech bubble over the first would leave the player two things to tap.
    if (!tutorialEnabled || RunningOverlay()) return;
    for (const Lesson& lesson : Lessons()) {
        if (StartIfDue(lesson)) return;
    }
}

bool TutorialController::IsLevelUpDue() const {
    return _playerRegistry->CanUpgradeHero() && HasJustCompleted(LevelUpChapter) &&
           _playerRegistry->GetSelectedHeroLevel() == 1;
}

bool TutorialController::IsTalentDue() const {
    const TalentProgressionDataElement* row = _talentRegistry->GetCurrentTalentProgression();
    return row && row->level == 0 && _playerRegistry->CanConsume(row->currency, row->cost) &&
           HasJustCompleted(TalentChapter);
}

bool TutorialController::IsWeaponDue() const {
    IGearProfile* bow = _gearRegistry->GetGearProfileById(bowGearData->id);
    return bow && _gearRegistry->GetGearProgression(*bowGearData).level == 1 && _gearRegistry->CanUpgrade(*bow) &&
           _gearRegistry->IsEquipped(*bow) && !OwnsEveryRarityFrom(*bowGearData);
}

// Saved before it is shown, since a tutorial can also end as it begins.
bool TutorialController::StartIfDue(const Lesson& lesson) {
    if (!(this->*lesson.isDue)()) return false;
    _playerRegistry->SetTutorialInProgress(lesson.savedName);
    lesson.overlay->Show();
    return true;
}

// Only the tutorial that the player left, and only while it is still due: one that they have done some other way is
// over.
void TutorialController::ResumeUnfinishedTutorial() {
    const std::string tutorial = _playerRegistry->PlayerProfile().TutorialInProgress();
    if (tutorial.empty() || RunningOverlay() || IsAnnouncing()) return;
    const std::array<Lesson, 3> lessons = Lessons();
    const auto left = std::ranges::find(lessons, tutorial, &Lesson::savedName);
    if (!tutorialEnabled || left == lessons.end() || !StartIfDue(*left)) _playerRegistry->SetTutorialInProgress("");
}

// Finished, or given up by the game. Leaving the menu, or quitting, hides nothing. A pop-up that came meanwhile has
// waited for it.
void TutorialController::OnOverlayHidden() {
    if (RunningOverlay()) return;
    _playerRegistry->SetTutorialInProgress("");
    TryShowAnnouncement();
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

GuidedTutorialController* TutorialController::RunningOverlay() const {
    for (const Lesson& lesson : Lessons()) {
        if (lesson.overlay->IsShown()) return lesson.overlay;
    }
    return nullptr;
}

// The hand must not insist on a price that the player can no longer pay.
void TutorialController::OnNotEnoughCurrency() {
    if (UIViewController* overlay = RunningOverlay()) overlay->Hide();
}

}  // namespace quenvald
