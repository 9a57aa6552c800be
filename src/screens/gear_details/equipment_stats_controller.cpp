/*
 * Runs the pop-up for one stack of gear: it shows the item, lets the player equip or take it off,
 * and merges it once the wallet has been charged. The shown stack and its catalog record are a
 * pair that SetStack replaces together, and everything on screen is redrawn from them by
 * OnRefresh. A merge goes through the wallet's callback, so the click only asks for payment and
 * OnUpgradePaid does the rest. Construct must precede OnInitialized, which uses the registries.
 */
#include "screens/gear_details/equipment_stats_controller.h"

#include "framework/catalog/database.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/game_events.h"
#include "framework/localization/localization_manager.h"
#include "framework/utilities/routine_utils.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/gear_data.h"
#include "progression/events/progression_events.h"
#include "progression/gear/gear_registry.h"
#include "progression/views/currency_button.h"
#include "progression/wallet/player_registry.h"
#include "screens/gear_widgets/gear_container.h"
#include "screens/gear_widgets/gear_progress_bar.h"
#include "screens/gear_widgets/rarity_stack_controller.h"

namespace quenvald {
namespace {

// A fixed threshold for showing what the next item adds, independent of how many copies the merge
// requires.
constexpr int CopiesForPreview = 4;

}  // namespace

void EquipmentStatsController::Construct(PlayerRegistry& playerRegistry, GearRegistry& gearRegistry,
                                         const Database& database, EventDispatcher& eventDispatcher,
                                         const LocalizationManager& localizer) {
    _playerRegistry = &playerRegistry;
    _gearRegistry = &gearRegistry;
    _database = &database;
    _eventDispatcher = &eventDispatcher;
    _localizer = &localizer;
}

void EquipmentStatsController::OnInitialized() {
    closeButton->onClick.Subscribe(*this, &EquipmentStatsController::Hide);
    overlayButton->onClick.Subscribe(*this, &EquipmentStatsController::Hide);
    upgradeButton->OnButtonClicked.Subscribe(*this, &EquipmentStatsController::Upgrade);
    equipButton->onClick.Subscribe(*this, &EquipmentStatsController::Equip);
    unEquipButton->onClick.Subscribe(*this, &EquipmentStatsController::UnEquip);
    // The wallet takes a merge's price only after the merge, and the next price must be judged by what is left.
    _playerRegistry->OnChanged.Subscribe(*this, &EquipmentStatsController::Refresh);
    rarityStack->Initialize(_database->Current().rarities, *_localizer);
}

// The parameter must hold exactly an IGearProfile*; with any other type the cast throws
// std::bad_any_cast.
void EquipmentStatsController::OnShow(const std::any& param) {
    // Undoes the blocked state that equipping leaves on when it closes the pop-up.
    ShowJustEquipped(false);
    SetStack(*std::any_cast<IGearProfile*>(param));
    _gearRegistry->CheckNew(*_gearProfile);
    _eventDispatcher->Dispatch(EquipmentStatOpenedEvent{});
}

void EquipmentStatsController::SetStack(IGearProfile& stack) {
    _gearProfile = &stack;
    _gearData = &_gearRegistry->GetGearData(stack);
    Refresh();
}

void EquipmentStatsController::OnRefresh() {
    // The wallet can change while the pop-up is hidden, even before it has ever had a stack to
    // draw.
    if (!IsShown()) return;
    ShowIdentity();
    ShowEquipped();
    WriteLines(ShowUpgrade());
}

void EquipmentStatsController::ShowIdentity() {
    const Row& row = _gearRegistry->GetGearProgression(*_gearData);
    titleText->SetText(_localizer->GetTranslation(row.title));
    descriptionText->SetText(_localizer->GetTranslation(row.description));
    gearSlot->SetIcon(_gearData->icon);
    gearTypeIcon->sprite = equippedGearTypeIcon->sprite = _gearRegistry->GetGearType(*_gearData).icon;

    const RarityData& rarity = _gearRegistry->GetRarity(*_gearData);
    // The stack widget was filled from the database's rarities, so the index has to come from that
    // same list.
    rarityStack->SetRarityIndex(_database->Current().GetRarityIndex(&rarity));
    titleText->color = rarityImage->color = rarity.color;
    rarityText->SetText(_localizer->GetTranslation(rarity.title));
    gearSlot->SetFrame(rarity.gearFrame);
}

void EquipmentStatsController::ShowEquipped() {
    const bool equipped = _gearRegistry->IsEquipped(*_gearProfile);
    equipButton->Object().SetActive(!equipped);
    unEquipButton->Object().SetActive(equipped);
    equippedFlag->Object().SetActive(equipped);
}

// Without a next item, the bar and the button give way to the maxed-out text and there is nothing
// to preview.
const GearProgressionDataElement* EquipmentStatsController::ShowUpgrade() {
    const GearData* next = _gearRegistry->GetNextGearUpgrade(*_gearData);
    maxedOutText->SetActive(!next);
    gearProgressBar->Object().SetActive(next);
    upgradeButton->Object().SetActive(next);
    if (!next) return nullptr;

    // The price stands in the next item's row, while the number of copies is asked for the current
    // stack.
    const Row& row = _gearRegistry->GetGearProgression(*next);
    const int required = _gearRegistry->GetNextUpgradeRequiredQuantity(*_gearProfile);
    const bool payable = _playerRegistry->CanConsumeOrConvert(row.currency, row.cost);
    gearProgressBar->SetProgress(_gearProfile->count, required);
    // The colour tells whether the currency itself suffices. Enabling also accepts a conversion,
    // so the button may work while its price is coloured as unaffordable.
    upgradeButton->SetCostWithAffordableColor(row.currency, row.cost,
                                              _playerRegistry->CanConsume(row.currency, row.cost));
    upgradeButton->SetEnabled(payable && _gearProfile->count >= required);
    // The preview and the button follow different counts. If the price can be met, 4 copies of 5
    // required show the preview with the button disabled, and 3 of 3 enable the button without a
    // preview.
    return payable && _gearProfile->count >= CopiesForPreview ? &row : nullptr;
}

// Just after equipping, the blocker is on and the caption says so; otherwise the blocker is off
// and the caption offers removal.
void EquipmentStatsController::ShowJustEquipped(bool justEquipped) {
    SetButtonsEnabled(!justEquipped);
    removeLabel->SetActive(!justEquipped);
    equippedLabel->SetActive(justEquipped);
}

// Relies on there being a next item, which holds while the button is visible, since ShowUpgrade
// hides it otherwise.
void EquipmentStatsController::Upgrade() {
    const Row& row = _gearRegistry->GetGearProgression(*_gearRegistry->GetNextGearUpgrade(*_gearData));
    _playerRegistry->TryConsume(row.currency, row.cost, {*this, &EquipmentStatsController::OnUpgradePaid});
}

// The order matters. The celebration opens on OnUpgradeClicked and reads the stack's count, so
// that signal must go out before UpgradeGear takes the copies. The event is dispatched last, when
// the merge is made and the pop-up shows the result.
void EquipmentStatsController::OnUpgradePaid(const CostResult& result) {
    const GearData& next = *_gearRegistry->GetNextGearUpgrade(*_gearData);
    const GearUpgradeEvent event{.gearId = next.id, .costResult = result};
    OnUpgradeClicked.Raise(*_gearData, next);
    onUpgradeSuccess.Raise();
    // UpgradeGear answers the stack that now holds the merged item, and the pop-up moves on to it,
    // ready for another merge.
    SetStack(_gearRegistry->UpgradeGear(*_gearProfile));
    _eventDispatcher->Dispatch(event);
}

void EquipmentStatsController::Equip() {
    _gearRegistry->Equip(*_gearProfile);
    // Brings up the button that takes the item off, whose caption the next call changes.
    Refresh();
    ShowJustEquipped(true);
    // The pop-up stays blocked for the delay, one second by default, and then closes itself.
    RoutineUtils::WaitForTime(
        autoHideDelay, [this] { Hide(); }, *this);
}

// Unlike equipping, this leaves the pop-up open, with the equip button back.
void EquipmentStatsController::UnEquip() {
    _gearRegistry->UnEquip(*_gearProfile);
    Refresh();
}

}  // namespace quenvald
