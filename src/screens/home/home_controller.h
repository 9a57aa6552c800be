#pragma once

#include "framework/views/ui_view_controller.h"
#include "progression/catalog/menu.h"
#include "progression/profile/chapter_profile.h"

namespace quenvald {

class Button;
class CanvasGroup;
class ChapterData;
class ChapterRegistry;
class CurrencyButton;
class DailyQuestButtonController;
class DailyQuestRegistry;
class Database;
class Image;
class Label;
class LocalizationManager;
class MilestoneRewardChestUI;
class NetworkTimeManager;
class PlayerRegistry;
class SeasonButtonController;
class SeasonRegistry;
class TowerDifficultyViewController;
class UnlockManager;

// The campaign's home: one tower at a time, its difficulties and the Play button. Each time it is shown it turns to the
// tower that the player is working on. Paying for a run and starting it are left to the main menu.
class HomeController final : public UIViewController {
public:
    // With the index of the chapter shown.
    Signal<int> OnPlay;
    Signal<> OnSettings;
    Signal<Menu> OnGoTo;
    // The tower or its chest was tapped; with the difficulty selected. Refresh the home after a claim.
    Signal<int> OnMilestones;

    CurrencyButton* playButton = nullptr;
    // Holds the chapter's picture.
    SceneObject* container = nullptr;
    Label* towerNumberText = nullptr;
    Label* titleText = nullptr;
    Label* topStageText = nullptr;
    Button* leftArrow = nullptr;
    Button* rightArrow = nullptr;
    CanvasGroup* leftArrowCanvasGroup = nullptr;
    CanvasGroup* rightArrowCanvasGroup = nullptr;
    Button* settingsButton = nullptr;
    Image* lockIcon = nullptr;
    // In the place of the Play button while the tower is locked.
    Label* lockedText = nullptr;
    TowerDifficultyViewController* towerDifficultiesView = nullptr;
    MilestoneRewardChestUI* milestoneRewardChestUi = nullptr;
    DailyQuestButtonController* dailyQuestButtonController = nullptr;
    SeasonButtonController* seasonButtonController = nullptr;

    void Construct(PlayerRegistry& playerRegistry, ChapterRegistry& chapterRegistry,
                   DailyQuestRegistry& dailyQuestRegistry, SeasonRegistry& seasonRegistry, const Database& database,
                   const UnlockManager& unlockManager, const LocalizationManager& localizer,
                   NetworkTimeManager& networkTimeManager);

private:
    void OnInitialized() override;
    void OnShow(const std::any& param) override;
    void OnRefresh() override;
    void OnDestroyed() override;

    void RefreshEventsButtons();
    int FindChapterInProgress() const;
    void UpdatePicture(const ChapterData& chapter);
    void UpdatePrice(const ChapterData& chapter);
    void UpdateLockedState(const ChapterData& chapter, ChapterProfile* record);
    void UpdateTopStage(const ChapterData& chapter, IChapterProfile* record);

    void TurnTo(int chapterIndex);
    void OnPlayerChanged();
    void ChangeDifficulty(int difficulty);
    void OnTowerButtonClicked() { OnMilestones.Raise(_selectedDifficulty); }

    const ChapterData& Chapter() const;
    ChapterProfile* Record() const;

    PlayerRegistry* _playerRegistry = nullptr;
    ChapterRegistry* _chapterRegistry = nullptr;
    SeasonRegistry* _seasonRegistry = nullptr;
    const Database* _database = nullptr;
    const UnlockManager* _unlockManager = nullptr;
    const LocalizationManager* _localizer = nullptr;

    int _chapterIndex = 0;
    int _selectedDifficulty = 0;
    const ChapterData* _pictured = nullptr;
};

}  // namespace quenvald
