#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/views/ui_view_controller.h"
#include "screens/unlocks/unlock_pop_up_controller.h"

namespace quenvald {

class ChapterRegistry;
class CharacterController;
class CharacterLevelUpTutorialController;
class Database;
class DialogBoxController;
class EquipmentController;
class GearData;
class GearRegistry;
class GuidedTutorialController;
class HomeController;
class LocalizationManager;
class PagedMenu;
class PlayerRegistry;
class SeasonCompleteController;
class TalentController;
class TalentRegistry;
class TalentTutorialController;
class UnlockManager;
class UpgradeWeaponTutorialController;

// Decides what the menu teaches, and when. The pop-ups that are due come one at a time: what a chapter or a hero level
// has unlocked, then the end of a season that the player has not yet seen. When an unlock pop-up has closed and no
// other is waiting, it starts the first lesson that is due. A lesson is due for as long as the player has not done what
// it teaches. Only the one that is under way is saved, so that a player who quits in the middle of it meets it again at
// the next start, and a pop-up is seen once it is closed.
class TutorialController final : public UIViewController {
public:
    TalentController* talentController = nullptr;
    CharacterController* characterController = nullptr;
    HomeController* homeController = nullptr;
    EquipmentController* equipmentController = nullptr;
    CharacterLevelUpTutorialController* characterLevelUpTutorialController = nullptr;
    TalentTutorialController* talentTutorialController = nullptr;
    UpgradeWeaponTutorialController* upgradeWeaponTutorialController = nullptr;
    UnlockPopUpController* unlockPopUpController = nullptr;
    SeasonCompleteController* seasonCompleteController = nullptr;
    DialogBoxController* dialogBoxController = nullptr;
    // The weapon whose first merge is taught.
    const GearData* bowGearData = nullptr;
    // Without it there are only the pop-ups.
    bool tutorialEnabled = true;

    void Construct(PlayerRegistry& playerRegistry, ChapterRegistry& chapterRegistry, GearRegistry& gearRegistry,
                   const TalentRegistry& talentRegistry, const Database& database, const UnlockManager& unlockManager,
                   PagedMenu& pagedMenu, const LocalizationManager& localizer);

    bool IsTalentTutorialActive() const;
    // Shows the first pop-up that is due, unless one is up already or a lesson is running, in which case its turn
    // comes when they close. Nothing before the host is shown.
    bool TryShowAnnouncement();

private:
    // A lesson as it is saved while under way, its overlay and the rule that makes it due.
    struct Lesson {
        std::string_view savedName;
        GuidedTutorialController* overlay;
        bool (TutorialController::*isDue)() const;
    };

    void OnInitialized() override;
    void OnShow(const std::any& param) override;

    // The pop-ups, in tutorial_unlocks.cpp. Each answers whether it has shown one.
    bool TryDisplayChapterUnlockPopUp();
    UnlockList PopulateUnlockPanel(const ChapterData& chapter, int chapterIndex) const;
    bool TryShowAdventureUnlockPopUp();
    void OnUnlockPopUpHidden();
    void OnAnnouncementHidden();
    bool IsAnnouncing() const;
    void AddLine(UnlockList& lines, Sprite icon, const std::string& key) const;

    // The lessons, in the order in which they are tried.
    std::array<Lesson, 3> Lessons() const;
    void TryShowOverlays();
    bool IsLevelUpDue() const;
    bool IsTalentDue() const;
    bool IsWeaponDue() const;
    bool StartIfDue(const Lesson& lesson);
    void ResumeUnfinishedTutorial();
    void OnOverlayHidden();
    bool HasJustCompleted(int chapterIndex) const;
    bool OwnsEveryRarityFrom(const GearData& gear) const;
    GuidedTutorialController* RunningOverlay() const;
    void OnNotEnoughCurrency();

    PlayerRegistry* _playerRegistry = nullptr;
    ChapterRegistry* _chapterRegistry = nullptr;
    GearRegistry* _gearRegistry = nullptr;
    const TalentRegistry* _talentRegistry = nullptr;
    const Database* _database = nullptr;
    const UnlockManager* _unlockManager = nullptr;
    const LocalizationManager* _localizer = nullptr;
    // The chapter whose pop-up is up, and is to be marked as seen when it closes.
    const ChapterData* _announcedChapter = nullptr;
    // The adventure's pop-up is up, and the adventure is to be marked as announced when it closes.
    bool _announcesAdventure = false;
    // An unlock pop-up has closed, and the lesson after it waits for the pop-ups still to come.
    bool _isLessonNext = false;
};

}  // namespace quenvald
