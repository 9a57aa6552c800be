/*
 * Shows the state of each difficulty and passes on the player's choice. The group's Construct must
 * run first: it numbers the buttons, subscribes to their clicks and stores the registry that both
 * its Refresh methods use. One Refresh shows a given chapter and its record, the other treats
 * every difficulty as unlocked and looks for rewards to claim. Here only a press raises
 * DifficultyChanged; Construct and Refresh just move the mark.
 */
#include "screens/home/difficulty_selector.h"

#include "framework/catalog/database.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "framework/widgets/notification_controller.h"
#include "platform/animation/animator.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/unlock_data.h"
#include "progression/rewards/unlock_manager.h"
#include "screens/tooltips/tooltip.h"

namespace quenvald {

void DifficultyButton::Construct(int difficulty, const ChapterRegistry& chapterRegistry,
                                 const UnlockManager& unlockManager, const Database& database,
                                 const LocalizationManager& localizer) {
    _difficulty = difficulty;
    _chapterRegistry = &chapterRegistry;
    _unlockManager = &unlockManager;
    _database = &database;
    _localizer = &localizer;
}

void DifficultyButton::Refresh(DifficultyState state, bool canClaimRewards, bool isNewDifficulty) {
    milestoneRewardsNotificationController->SetNotificationEnabled(canClaimRewards);
    newDifficultyNotificationController->SetNotificationEnabled(isNewDifficulty);
    // The stars light up together or not at all: they stand for the difficulty as a whole, not for
    // a score.
    for (SceneObject* star : difficultyStars) {
        star->SetActive(state == DifficultyState::Beaten);
    }

    const bool isLocked = state == DifficultyState::Locked;
    lockIcon->SetActive(isLocked);
    starGroup->SetActive(!isLocked);
    difficultyText->Object().SetActive(!isLocked);
    button->SetInteractable(!isLocked);
    RefreshTooltip(isLocked);
}

void DifficultyButton::RefreshTooltip(bool isLocked) {
    // A button may do without a tooltip.
    if (!tooltipActivator) return;
    // The hint is for locked buttons only; the text is still set on the others but stays switched
    // off.
    tooltipActivator->SetComponentEnabled(isLocked);
    tooltipActivator->SetContent(HowToUnlock());
}

// Names the first thing in the way. An unmet chapter requirement comes before all else; when there
// is none, or it is met, what remains is to complete a difficulty.
std::string DifficultyButton::HowToUnlock() const {
    const UnlockRequirement& requirement = _database->Current().unlockData.difficultiesRequirement;
    if (!requirement.unlockedAfterChapter || _unlockManager->HasRequirements(requirement)) {
        return _localizer->GetTranslation(TextIDs::CompleteDifficultyToUnlock);
    }
    // Indices start at 0 but players count from 1, so index 4 reads as chapter 5.
    const int number = _chapterRegistry->GetChapterIndex(*requirement.unlockedAfterChapter) + 1;
    return _localizer->TranslateWithArgs(TextIDs::CompleteChapterToUnlock, number);
}

void DifficultyButton::SetSelected(bool selected) {
    // A hidden button ignores the call, so its mark must be set again once it is shown. That is
    // why Refresh activates the buttons before it calls Select.
    if (Object().IsActiveInHierarchy()) difficultyAnimator->SetBool(Selected, selected);
}

void TowerDifficultyViewController::Construct(ChapterRegistry& chapterRegistry, const UnlockManager& unlockManager,
                                              const Database& database, const LocalizationManager& localizer) {
    _chapterRegistry = &chapterRegistry;
    int difficulty = 0;
    for (DifficultyButton* view : difficultyButtons) {
        // The position in the list becomes the difficulty number, which Select and the signal rely
        // on.
        view->Construct(difficulty++, chapterRegistry, unlockManager, database, localizer);
        view->button->onClick.Subscribe(*this, [this, view] { OnDifficultyChangedPressed(*view); });
    }
    Select(chapterRegistry.GetLastChapterProfile().LastSelectedDifficulty());
}

void TowerDifficultyViewController::Refresh(const ChapterData& chapter, IChapterProfile* record) {
    // All or nothing: a chapter with two difficulties against three buttons hides all three.
    const bool hasAll = chapter.difficulties.size() >= difficultyButtons.size();
    for (DifficultyButton* view : difficultyButtons) {
        view->Object().SetActive(hasAll);
        if (!hasAll) continue;
        const int difficulty = view->Difficulty();
        // No reward is flagged in this view, and a chapter without a record flags no difficulty as
        // new.
        view->Refresh(_chapterRegistry->GetDifficultyState(chapter, record, difficulty), false,
                      record && !record->GetHasSeenDifficulty(difficulty));
    }
    // Without a record the choice falls back to the first difficulty.
    Select(record ? record->LastSelectedDifficulty() : 0);
}

void TowerDifficultyViewController::Refresh(int difficulty) {
    for (DifficultyButton* view : difficultyButtons) {
        view->Refresh(DifficultyState::Unlocked, _chapterRegistry->CanClaimAnyRewardInDifficulty(view->Difficulty()),
                      false);
    }
    Select(difficulty);
}

void TowerDifficultyViewController::OnDifficultyChangedPressed(const DifficultyButton& button) {
    UpdateDifficultyButtonSelection(button);
    DifficultyChanged.Raise(button.Difficulty());
}

// Raises no signal, so a listener to DifficultyChanged may refresh the group without starting a
// loop. A number that no button has leaves them all unmarked.
void TowerDifficultyViewController::Select(int difficulty) {
    for (DifficultyButton* view : difficultyButtons) {
        view->SetSelected(view->Difficulty() == difficulty);
    }
}

}  // namespace quenvald
