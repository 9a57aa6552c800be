#pragma once

#include <vector>

#include "platform/core/signal.h"
#include "platform/scene/component.h"
#include "progression/chapters/chapter_registry.h"

namespace quenvald {

class Animator;
class Button;
class Label;
class LocalizationManager;
class NotificationController;
class TooltipActivator;
class UnlockManager;

// One difficulty: a padlock that says what opens it while it is held, or a name with stars that fill once it is beaten.
class DifficultyButton final : public Component {
public:
    static constexpr char Selected[] = "Selected";

    Animator* difficultyAnimator = nullptr;
    Button* button = nullptr;
    SceneObject* starGroup = nullptr;
    std::vector<SceneObject*> difficultyStars;
    SceneObject* lockIcon = nullptr;
    Label* difficultyText = nullptr;
    NotificationController* milestoneRewardsNotificationController = nullptr;
    NotificationController* newDifficultyNotificationController = nullptr;
    // May be null.
    TooltipActivator* tooltipActivator = nullptr;

    void Construct(int difficulty, const ChapterRegistry& chapterRegistry, const UnlockManager& unlockManager,
                   const Database& database, const LocalizationManager& localizer);
    void Refresh(DifficultyState state, bool canClaimRewards, bool isNewDifficulty);
    void RefreshTooltip(bool isLocked);
    void SetSelected(bool selected);

    int Difficulty() const { return _difficulty; }

private:
    std::string HowToUnlock() const;

    int _difficulty = 0;
    const ChapterRegistry* _chapterRegistry = nullptr;
    const UnlockManager* _unlockManager = nullptr;
    const Database* _database = nullptr;
    const LocalizationManager* _localizer = nullptr;
};

// The row of difficulties, on the campaign's home and in the milestone pop-up. Refresh it after it has been shown: a
// hidden button forgets that it is selected.
class TowerDifficultyViewController final : public Component {
public:
    Signal<int> DifficultyChanged;

    std::vector<DifficultyButton*> difficultyButtons;

    void Construct(ChapterRegistry& chapterRegistry, const UnlockManager& unlockManager, const Database& database,
                   const LocalizationManager& localizer);

    // How far the player is in one chapter. The record is null for a chapter that was never started.
    void Refresh(const ChapterData& chapter, IChapterProfile* record);
    // All of them open, with a badge on each that has a milestone to claim.
    void Refresh(int difficulty);

    void UpdateDifficultyButtonSelection(const DifficultyButton& selected) { Select(selected.Difficulty()); }
    void OnDifficultyChangedPressed(const DifficultyButton& button);

private:
    void Select(int difficulty);

    const ChapterRegistry* _chapterRegistry = nullptr;
};

}  // namespace quenvald
