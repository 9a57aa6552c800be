#include "framework/catalog/database.h"
#include "framework/localization/localization_manager.h"
#include "progression/catalog/ability_data.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/database_config.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/rewards/unlock_manager.h"
#include "progression/wallet/player_registry.h"
#include "screens/season/season_complete_controller.h"
#include "screens/tutorials/tutorial_controller.h"

namespace quenvald {

bool TutorialController::TryDisplayChapterUnlockPopUp() {
    const int index = _playerRegistry->PlayerProfile().LastChapterIndex();
    const ChapterData& chapter = *_chapterRegistry->GetChapterAtIndex(index);
    if (!_chapterRegistry->IsChapterComplete(chapter) || _chapterRegistry->HasShownUnlockableElements(chapter)) {
        return false;
    }

    const UnlockList lines = PopulateUnlockPanel(chapter, index);
    if (lines.empty()) return false;
    unlockPopUpController->Show(&lines);
    // It is seen once it is closed. A player who quits while it is up gets it again, and with it the lesson that
    // follows it.
    _announcedChapter = &chapter;
    return true;
}

bool TutorialController::TryShowAnnouncement() {
    if (!IsShown() || IsAnnouncing() || RunningOverlay()) return false;
    // A season's end is known only once the server has answered, which is often after the unlocks are up, so it
    // always comes after them. It is paid already, and the lesson waits for it.
    return TryDisplayChapterUnlockPopUp() || TryShowAdventureUnlockPopUp() ||
           seasonCompleteController->TryShowUnseenEnd();
}

bool TutorialController::IsAnnouncing() const {
    return unlockPopUpController->IsShown() || seasonCompleteController->IsShown();
}

void TutorialController::OnUnlockPopUpHidden() {
    if (const ChapterData* chapter = std::exchange(_announcedChapter, nullptr)) {
        _chapterRegistry->FlagUnlockableElementsAsShown(*chapter);
    }
    if (std::exchange(_announcesAdventure, false)) _playerRegistry->SetHasUnlockedAdventure(true);
    _isLessonNext = true;
    OnAnnouncementHidden();
}

// The next pop-up, if one is waiting, and after the last the lesson that an unlock leads to, or else the one that was
// left unfinished.
void TutorialController::OnAnnouncementHidden() {
    if (TryShowAnnouncement()) return;
    if (std::exchange(_isLessonNext, false)) {
        TryShowOverlays();
    } else {
        ResumeUnfinishedTutorial();
    }
}

UnlockList TutorialController::PopulateUnlockPanel(const ChapterData& chapter, int chapterIndex) const {
    UnlockList lines;
    if (const ChapterData* next = _chapterRegistry->GetChapterAtIndex(chapterIndex + 1)) {
        AddLine(lines, next->towerIcon, next->title);
    }

    const UnlockData& unlocks = _database->Current().unlockData;
    for (const auto& [ability, requirements] : unlocks.abilityUnlocks) {
        if (requirements.unlockedAfterChapter == &chapter) AddLine(lines, ability->sprite, ability->title);
    }
    for (const UnlockRequirement* feature : {&unlocks.talentUnlockRequirement, &unlocks.difficultiesRequirement,
                                             &unlocks.seasonRequirement, &unlocks.dailyQuestRequirement}) {
        const UnlockableElementData* element = feature->unlockableElementData;
        if (element && feature->unlockedAfterChapter == &chapter && _unlockManager->HasRequirements(feature)) {
            AddLine(lines, element->icon, element->description);
        }
    }
    return lines;
}

// At a level-up, and at the start for a player who quit while it was up.
bool TutorialController::TryShowAdventureUnlockPopUp() {
    const UnlockRequirement& adventure = _database->Current().unlockData.adventureRequirement;
    // Its turn comes when the pop-up that is up closes.
    if (IsAnnouncing() || _playerRegistry->PlayerProfile().HasUnlockedAdventure() ||
        !_unlockManager->HasRequirements(adventure)) {
        return false;
    }

    const UnlockableElementData* element = adventure.unlockableElementData;
    if (!element) {
        _playerRegistry->SetHasUnlockedAdventure(true);
        return false;
    }
    UnlockList lines;
    AddLine(lines, element->icon, element->description);
    unlockPopUpController->Show(&std::as_const(lines));
    // Like a chapter's, it is seen once it is closed.
    _announcesAdventure = true;
    return true;
}

void TutorialController::AddLine(UnlockList& lines, Sprite icon, const std::string& key) const {
    lines.emplace_back().Init(icon, _localizer->GetTranslation(key));
}

}  // namespace quenvald
