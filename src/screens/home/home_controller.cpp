/*
 * Shows one chapter of the campaign at a time and redraws it from the registries on each refresh.
 * Construct has to come first, because the other methods and the child views use what it stores.
 * Showing the page and pressing an arrow both go through TurnTo, which sets the chapter index and
 * refreshes. A change of difficulty takes a longer way: it is written to the chapter's record, and
 * the refresh reads it back. Play, settings, the shortcuts and the tower itself only raise signals
 * for the owner to act on.
 */
#include "screens/home/home_controller.h"

#include "framework/catalog/database.h"
#include "framework/catalog/template_asset.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "framework/utilities/transform_utils.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/unlock_data.h"
#include "progression/rewards/unlock_manager.h"
#include "progression/seasons/season_registry.h"
#include "progression/views/currency_button.h"
#include "progression/wallet/player_registry.h"
#include "screens/home/difficulty_selector.h"
#include "screens/home/home_shortcuts.h"
#include "screens/season/season_button_controller.h"

namespace quenvald {
namespace {

// An arrow with nowhere to go turns transparent but stays active. It must also stop being
// interactable, since the press handlers do not check the index themselves.
void SetArrow(Button& arrow, CanvasGroup& group, bool usable) {
    arrow.SetInteractable(usable);
    group.alpha = usable ? 1 : 0;
}

void SetShown(UIViewController& view, bool shown) {
    if (shown) {
        view.Show();
    } else {
        view.Hide();
    }
}

}  // namespace

// The arguments are kept by address here or in the child views, so they have to outlive this page.
void HomeController::Construct(PlayerRegistry& playerRegistry, ChapterRegistry& chapterRegistry,
                               DailyQuestRegistry& dailyQuestRegistry, SeasonRegistry& seasonRegistry,
                               const Database& database, const UnlockManager& unlockManager,
                               const LocalizationManager& localizer, NetworkTimeManager& networkTimeManager) {
    _playerRegistry = &playerRegistry;
    _chapterRegistry = &chapterRegistry;
    _seasonRegistry = &seasonRegistry;
    _database = &database;
    _unlockManager = &unlockManager;
    _localizer = &localizer;

    towerDifficultiesView->Construct(chapterRegistry, unlockManager, database, localizer);
    // The selector only reports the difficulty; ChangeDifficulty decides whether it is accepted.
    towerDifficultiesView->DifficultyChanged.Subscribe(*this, &HomeController::ChangeDifficulty);
    milestoneRewardChestUi->Construct(chapterRegistry, localizer);
    milestoneRewardChestUi->button->onClick.Subscribe(*this, &HomeController::OnTowerButtonClicked);
    dailyQuestButtonController->Construct(dailyQuestRegistry, database, networkTimeManager);
    dailyQuestButtonController->button->onClick.Subscribe(*this, [this] { OnGoTo.Raise(Menu::DailyQuests); });
    seasonButtonController->Construct(seasonRegistry, database);
    seasonButtonController->button->onClick.Subscribe(*this, [this] { OnGoTo.Raise(Menu::Seasons); });
}

void HomeController::OnInitialized() {
    _playerRegistry->OnChanged.Subscribe(*this, &HomeController::OnPlayerChanged);
    // The index is read when the button is pressed, so one subscription serves every chapter that
    // the page turns to.
    playButton->OnButtonClicked.Subscribe(*this, [this] { OnPlay.Raise(_chapterIndex); });
    leftArrow->onClick.Subscribe(*this, [this] { TurnTo(_chapterIndex - 1); });
    rightArrow->onClick.Subscribe(*this, [this] { TurnTo(_chapterIndex + 1); });
    settingsButton->onClick.Subscribe(*this, [this] { OnSettings.Raise(); });
    RefreshEventsButtons();
}

void HomeController::OnDestroyed() {
    _playerRegistry->OnChanged.Unsubscribe(*this, &HomeController::OnPlayerChanged);
    dailyQuestButtonController->Destroy();
    seasonButtonController->Destroy();
}

// Only a run can unlock these, so once a scene is enough.
void HomeController::RefreshEventsButtons() {
    SetShown(*seasonButtonController, _seasonRegistry->IsSeasonUnlocked());
    SetShown(*dailyQuestButtonController,
             _unlockManager->HasRequirements(_database->Current().unlockData.dailyQuestRequirement));
}

void HomeController::OnShow(const std::any& /*param*/) {
    TurnTo(FindChapterInProgress());
}

// Walks from the first chapter past the completed ones. If the first two of five are complete, the
// index goes 0, 1, 2 and stops at 2. If all five are, the bound stops it at 4, so the last tower
// stays on show. A player who is grinding gets the last chapter played instead.
int HomeController::FindChapterInProgress() const {
    IPlayerProfile& player = _playerRegistry->PlayerProfile();
    if (player.IsGrinding()) return player.LastChapterIndex();

    const std::vector<const ChapterData*>& chapters = _chapterRegistry->GetAllChapters();
    int index = 0;
    while (index + 1 < std::ssize(chapters) && _chapterRegistry->IsChapterComplete(*chapters[index])) {
        ++index;
    }
    return index;
}

// The index has to be set first, because OnRefresh finds the chapter, its record and both arrows
// through it.
void HomeController::TurnTo(int chapterIndex) {
    _chapterIndex = chapterIndex;
    Refresh();
}

void HomeController::OnRefresh() {
    SetArrow(*leftArrow, *leftArrowCanvasGroup, _chapterIndex > 0);
    // With three chapters, index 1 gives 2 < 3 and the arrow is usable; index 2 gives 3 < 3 and it
    // is not.
    SetArrow(*rightArrow, *rightArrowCanvasGroup, _chapterIndex + 1 < std::ssize(_chapterRegistry->GetAllChapters()));

    const ChapterData& chapter = Chapter();
    ChapterProfile* record = Record();
    // Set before the steps below, since the price, the chest and the top stage all read it. A
    // chapter without a record uses difficulty 0.
    _selectedDifficulty = record ? record->LastSelectedDifficulty() : 0;

    UpdatePrice(chapter);
    UpdatePicture(chapter);
    towerNumberText->SetText(_localizer->TranslateWithArgs(TextIDs::TowerNumber, _chapterIndex + 1));
    titleText->SetText(_localizer->GetTranslation(chapter.title));
    // A tower is opened by the one before it, whose number is this one's index.
    lockedText->SetText(_localizer->TranslateWithArgs(TextIDs::CompleteChapterToUnlock, _chapterIndex));
    milestoneRewardChestUi->Refresh(chapter, _selectedDifficulty);
    UpdateLockedState(chapter, record);
    UpdateTopStage(chapter, record);
}

// The exchange stores the new chapter and compares the previous one in a single step. The pointer
// starts as null, so the first refresh always builds a picture.
void HomeController::UpdatePicture(const ChapterData& chapter) {
    // A change of difficulty must not make the tower jump.
    if (std::exchange(_pictured, &chapter) == &chapter) return;
    TransformUtils::RemoveAllChildren(*container);
    // A template without a button is still shown; it just cannot be tapped.
    if (auto* button = Instantiate(chapter.chapterTemplate->Recipe(), container).FindInChildren<Button>()) {
        button->onClick.Subscribe(*this, &HomeController::OnTowerButtonClicked);
    }
}

// Uses the difficulty chosen by the last refresh, so that must belong to the same chapter. The
// wallet is only asked whether it can pay; nothing is spent.
void HomeController::UpdatePrice(const ChapterData& chapter) {
    const DifficultyData& row = chapter.difficulties.at(_selectedDifficulty);
    const std::string& currency = row.costCurrencyType->id;
    playButton->SetCostWithAffordableColor(currency, row.cost, _playerRegistry->CanConsume(currency, row.cost));
}

void HomeController::UpdateLockedState(const ChapterData& chapter, ChapterProfile* record) {
    const bool unlocked = _chapterRegistry->IsChapterUnlocked(chapter);
    lockIcon->Object().SetActive(!unlocked);
    lockedText->Object().SetActive(!unlocked);
    playButton->Object().SetActive(unlocked);
    playButton->SetEnabled(unlocked);

    // Done before the selector is refreshed, so that whatever it adds to the record is drawn at
    // once.
    if (record) _chapterRegistry->TryCreateChapterDifficultyProfile(chapter, *record);
    towerDifficultiesView->Refresh(chapter, record);
}

// Any difficulty below the record's top one counts as finished. With 10 stages and a top
// difficulty of 2, difficulties 0 and 1 show 10 of 10, while 2 shows the stage stored in the
// record. Without a record it is 0 of 10.
void HomeController::UpdateTopStage(const ChapterData& chapter, IChapterProfile* record) {
    const auto stages = static_cast<int>(chapter.stages.size());
    int reached = 0;
    if (record) reached = _selectedDifficulty < record->TopDifficulty() ? stages : record->CurrentDifficultyTopStage();
    topStageText->SetText(_localizer->TranslateWithArgs(TextIDs::TopStage, reached, stages));
}

// Redraws only the price and the lock. The picture, the titles and the selected difficulty stay as
// the last refresh left them.
void HomeController::OnPlayerChanged() {
    UpdatePrice(Chapter());
    UpdateLockedState(Chapter(), Record());
}

// Ignores a chapter without a record and a difficulty that is not open yet. The selected
// difficulty is not assigned here: the record is updated first, and Refresh takes the value from
// it.
void HomeController::ChangeDifficulty(int difficulty) {
    ChapterProfile* record = Record();
    if (!record || !record->HasOpened(difficulty)) return;
    _chapterRegistry->SetSeenDifficulty(*record, difficulty);
    Refresh();
}

// The checked access throws on an index outside the list, so the page needs at least one chapter.
const ChapterData& HomeController::Chapter() const {
    return *_chapterRegistry->GetAllChapters().at(_chapterIndex);
}

ChapterProfile* HomeController::Record() const {
    return _chapterRegistry->GetChapterProfileByData(Chapter());
}

}  // namespace quenvald
