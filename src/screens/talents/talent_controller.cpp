/*
 * Runs the talent screen: a grid of cells, the paid roll and the roulette that leads up to its
 * result. A press pays for the current progression row, and OnUpgradeSuccess then draws and grants
 * the talent at once and starts the roulette, whose end calls RevealPrize. Between grant and
 * reveal _prize is set, and that one pointer blocks another roll, holds the price display back and
 * keeps the won talent's shown level one lower. Hiding the screen cuts the wait short but still
 * goes through RevealPrize.
 */
#include "screens/talents/talent_controller.h"

#include <algorithm>

#include "framework/catalog/database.h"
#include "framework/events/analytics_event_constants.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/game_events.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "framework/widgets/locked_overlay_controller.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/unlock_data.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/events/progression_events.h"
#include "progression/rewards/unlock_manager.h"
#include "progression/talents/talent_registry.h"
#include "progression/views/currency_button.h"
#include "progression/wallet/player_registry.h"
#include "screens/talents/talent_draw.h"
#include "screens/talents/talent_widgets.h"

namespace quenvald {

namespace {

constexpr std::size_t RouletteSteps = 10;
constexpr float FirstStepSeconds = 0.11f;
// The ten steps last from 0.11 to 0.20 seconds, 1.55 in all.
constexpr float SlowingPerStep = 0.01f;
constexpr int Blinks = 5;
constexpr float BlinkSeconds = 0.1f;

}  // namespace

// Keeps bare pointers, so the services must outlive the controller. It has to run before
// OnInitialized, which reads the catalogue through _database.
void TalentController::Construct(PlayerRegistry& playerRegistry, TalentRegistry& talentRegistry,
                                 ChapterRegistry& chapterRegistry, const Database& database,
                                 EventDispatcher& eventDispatcher, const UnlockManager& unlockManager,
                                 const LocalizationManager& localizer) {
    _playerRegistry = &playerRegistry;
    _talentRegistry = &talentRegistry;
    _chapterRegistry = &chapterRegistry;
    _database = &database;
    _eventDispatcher = &eventDispatcher;
    _unlockManager = &unlockManager;
    _localizer = &localizer;
}

void TalentController::OnInitialized() {
    upgradeButton->OnButtonClicked.Subscribe(*this, &TalentController::OnUpgradeClicked);
    for (const TalentData* talent : _database->Current().talents) {
        auto& cell = Instantiate(talentItemTemplate, container).Get<TalentItemController>();
        cell.Object().name = talent->id;
        cell.OnClicked.Subscribe(*this, [this, talent] { ShowTooltip(*talent); });
        _items.push_back({talent, &cell});
    }
    HideOverlays();
    talentTooltipController->Hide();
}

void TalentController::OnShow(const std::any& /*param*/) {
    Refresh();
    _eventDispatcher->Dispatch(MenuOpenedEvent{{}, AnalyticsEventConstants::UiTalentOpened});
}

// Hiding stops the routines, and the menu stays locked until it hears that the roll is over.
void TalentController::OnHide() {
    HideOverlays();
    if (_prize) RevealPrize();
}

void TalentController::OnRefresh() {
    // During the roulette the button has to stay disabled, and UpdatePrice would enable it and
    // show the next roll's price.
    if (!_prize) UpdatePrice();
    for (const auto& [talent, cell] : _items) {
        cell->SetIcon(*talent);
        cell->SetLevel(ShownLevel(*talent), *_localizer);
    }
    UpdateLock();
}

void TalentController::UpdatePrice() {
    const TalentProgressionDataElement* row = _talentRegistry->GetCurrentTalentProgression();
    upgradeButton->Object().SetActive(row != nullptr);
    upgradeCountText->Object().SetActive(row != nullptr);
    maxLevel->SetActive(row == nullptr);
    if (!row) return;

    upgradeCountText->SetText(_localizer->TranslateWithArgs(TextIDs::UpgradedTimes, row->level));
    // A price out of reach only changes the colour. The button stays enabled, and TryConsume
    // decides what the press comes to.
    upgradeButton->SetCostWithAffordableColor(row->currency, row->cost,
                                              _playerRegistry->CanConsume(row->currency, row->cost));
    upgradeButton->SetEnabled(true);
}

void TalentController::UpdateLock() {
    const UnlockRequirement& requirement = _database->Current().unlockData.talentUnlockRequirement;
    const bool locked = !_unlockManager->HasRequirements(requirement);
    lockedOverlayController->Object().SetActive(locked);
    if (!locked || !requirement.unlockedAfterChapter) return;
    // The index counts from 0 and the number shown from 1, so index 4 reads as 5.
    const int tower = _chapterRegistry->GetChapterIndex(*requirement.unlockedAfterChapter) + 1;
    lockedOverlayController->SetText(_localizer->TranslateWithArgs(TextIDs::UnlockTalents, tower));
}

// A talent just raised from 2 to 3 still reads 2 until the reveal. The comparison is by address,
// so the argument must be the catalogue's own object.
int TalentController::ShownLevel(const TalentData& talent) const {
    return _talentRegistry->GetTalentLevel(talent) - (&talent == _prize ? 1 : 0);
}

void TalentController::ShowTooltip(const TalentData& talent) {
    const int level = ShownLevel(talent);
    const std::string description = level > 0 ? talent.GetDescriptionAtLevel(level, *_localizer)
                                              : _localizer->GetTranslation(talent.lockedDescription);
    talentTooltipController->SetInfo(_localizer->GetTranslation(talent.title), description, talent.sprite, level);
    talentTooltipController->Show();
}

void TalentController::OnUpgradeClicked() {
    const TalentProgressionDataElement* row = _talentRegistry->GetCurrentTalentProgression();
    if (_prize || !row) return;
    talentTooltipController->Hide();
    _playerRegistry->TryConsume(row->currency, row->cost, {*this, &TalentController::OnUpgradeSuccess},
                                {*this, &TalentController::OnUpgradeFailure});
}

void TalentController::OnUpgradeSuccess(const CostResult& result) {
    const bool isFirstRoll = _playerRegistry->PlayerProfile().TalentUpgradeCount() == 0;
    _prize =
        isFirstRoll ? extraArrowData : &PickRandomTalentByTierProbabilities(_database->Current(), *_talentRegistry);
    const TalentRolledEvent event{{}, _prize->id, result};
    // _prize is already set here, so a refresh set off by the grant or the payment still shows the
    // old level and price.
    _talentRegistry->LevelUpTalent(*_prize);
    // Whoever hears of the roll sees the balance after it.
    _playerRegistry->SettlePayment();
    _eventDispatcher->Dispatch(event);

    upgradeButton->SetEnabled(false);
    // The last prize may still be blinking.
    StopAllRoutines();
    StartRoutine(PlayRoulette());
    OnTalentRolled.Raise();
    // With the screen hidden there is no roulette to watch, so the prize is revealed at once.
    // OnTalentRolled has been raised by then, which keeps it ahead of OnTalentAcquired.
    if (!IsShown()) RevealPrize();
}

void TalentController::OnUpgradeFailure() {
    upgradeButton->SetEnabled(true);
}

Routine TalentController::PlayRoulette() {
    for (std::size_t step = 0; step < RouletteSteps; ++step) {
        HideOverlays();
        // The light runs through the cells in catalogue order whatever the prize is, and starts
        // again after the last: with eight cells, step 8 lights the first. The remainder needs at
        // least one item.
        _items[step % _items.size()].cell->ShowOverlay();
        onRouletteStep.Raise();
        co_await Seconds(FirstStepSeconds + SlowingPerStep * static_cast<float>(step));
    }
    HideOverlays();
    RevealPrize();
}

void TalentController::RevealPrize() {
    // Cleared first, because ShownLevel and OnRefresh both look at _prize: the tooltip and the
    // grid now show the new level, and the price is updated again.
    const TalentData* talent = std::exchange(_prize, nullptr);
    // The talent, extraArrowData included, has to be among _items, which hold the catalogue's
    // talents.
    StartRoutine(Highlight(std::ranges::find(_items, talent, &Item::talent)->cell));
    ShowTooltip(*talent);
    Refresh();
    OnTalentAcquired.Raise();
}

// Five blinks of 0.1 seconds lit and 0.1 dark take one second and end with the overlay hidden.
Routine TalentController::Highlight(TalentItemController* cell) {
    cell->onWon.Raise();
    for (int blink = 0; blink < Blinks; ++blink) {
        cell->ShowOverlay();
        co_await Seconds(BlinkSeconds);
        cell->HideOverlay();
        co_await Seconds(BlinkSeconds);
    }
}

void TalentController::HideOverlays() {
    for (const Item& item : _items) {
        item.cell->HideOverlay();
    }
}

}  // namespace quenvald
