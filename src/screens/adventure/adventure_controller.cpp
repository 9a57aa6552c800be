/*
 * Connects the player's endless progress to the adventure screen. Construct hands the map its
 * floors, beginning after the last one cleared, and refreshes keep the lock and the price in step
 * with the profile. A Departure held through PerApplication carries the state at Play over to the
 * controller that is built after the run: Construct reads it to put one cleared floor at the
 * bottom of the map, and OnShow uses it up to start the climb. Construct must come before the
 * lifecycle methods, since they use the pointers it stores.
 */
#include "screens/adventure/adventure_controller.h"

#include "framework/catalog/asset_manager.h"
#include "framework/catalog/database.h"
#include "framework/events/analytics_event_constants.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/game_events.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "framework/widgets/locked_overlay_controller.h"
#include "platform/app/per_application.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/endless_floor_data.h"
#include "progression/catalog/loot_data.h"
#include "progression/catalog/unlock_data.h"
#include "progression/rewards/reward_icon.h"
#include "progression/rewards/unlock_manager.h"
#include "progression/views/currency_button.h"
#include "progression/wallet/player_registry.h"
#include "screens/adventure/adventure_map_controller.h"

namespace quenvald {

namespace {

// What the screen remembers while the player is away on a run. It is not saved.
struct Departure {
    int lastFloorCompletedOnEnter = 0;
    bool canShowAnimation = false;
};

// A table with a single item can show exactly that item's icon and quantity. With no items or
// several, the table's own icon is used, and the count of 0 makes the map hide its number.
FloorDetails DescribeFloor(int level, const LootTableData& table) {
    if (table.items.size() != 1) return {level, table.icon, 0};
    const LootData& loot = table.items.front().lootData;
    return {level, GetRewardIcon(loot.lootType), loot.quantity};
}

}  // namespace

void AdventureController::Construct(PlayerRegistry& playerRegistry, EventDispatcher& eventDispatcher,
                                    const Database& database, const UnlockManager& unlockManager,
                                    const LocalizationManager& localizer) {
    _playerRegistry = &playerRegistry;
    _eventDispatcher = &eventDispatcher;
    _database = &database;
    _unlockManager = &unlockManager;
    _localizer = &localizer;

    UpdatePrice();
    // With 5 floors cleared and 7 to display, the map normally gets levels 6 to 12. After a run
    // that cleared a floor it starts one lower and gets 8 floors, levels 5 to 12, so that 7 remain
    // once the hero has climbed. The step is one floor however many the run cleared. The flag is
    // only read here, because OnShow still needs it.
    const int floorsBehind = HasCompletedAFloor() && PerApplication<Departure>().canShowAnimation ? 1 : 0;
    adventureMapController->Construct(
        GetFloorDetails(FloorsCompleted() - floorsBehind, adventureMapController->floorsToDisplay + floorsBehind),
        localizer);
}

std::vector<FloorDetails> AdventureController::GetFloorDetails(int start, int count) const {
    const DatabaseConfig& catalog = _database->Current();
    std::vector<FloorDetails> floors;
    for (int i = 0; i < count; ++i) {
        // The index counts from 0 and the level from 1, so index 5 is described as level 6.
        // Saturating sums keep both from overflowing near the largest int.
        const int index = SaturatingAdd(start, i);
        const std::string& tableId = catalog.endlessFloorProgressionData.GetFloorData(index).lootTable;
        floors.push_back(
            DescribeFloor(SaturatingAdd(index, 1), *catalog.assetManager.GetAsset<LootTableData>(tableId)));
    }
    return floors;
}

int AdventureController::FloorsCompleted() const {
    return _playerRegistry->PlayerProfile().LastEndlessFloorCompleted();
}

bool AdventureController::HasCompletedAFloor() const {
    // In a new process the remembered count is 0, so this is true for a player with 12 cleared
    // floors even before Play is pressed. That is why Construct and OnShow test canShowAnimation
    // as well.
    return PerApplication<Departure>().lastFloorCompletedOnEnter < FloorsCompleted();
}

void AdventureController::OnInitialized() {
    playButton->OnButtonClicked.Subscribe(*this, &AdventureController::OnPlayClicked);
    _playerRegistry->OnChanged.Subscribe(*this, &AdventureController::Refresh);
}

void AdventureController::OnDestroyed() {
    _playerRegistry->OnChanged.Unsubscribe(*this, &AdventureController::Refresh);
}

void AdventureController::OnShow(const std::any& /*param*/) {
    Refresh();
    // The exchange runs only if a floor was completed, and it clears the flag, so the climb plays
    // once and later showings skip it until Play sets the flag again.
    if (HasCompletedAFloor() && std::exchange(PerApplication<Departure>().canShowAnimation, false)) {
        StartRoutine(adventureMapController->Show());
    }
    // Meeting the requirement is recorded in the profile. From then on the flag keeps the screen
    // open, whatever the catalog demands later.
    if (_unlockManager->HasRequirements(_database->Current().unlockData.adventureRequirement) &&
        !_playerRegistry->PlayerProfile().HasUnlockedAdventure()) {
        _playerRegistry->SetHasUnlockedAdventure(true);
    }
}

// Hiding stops the routine, which would leave the hero on a floor that is cleared.
void AdventureController::OnHide() {
    adventureMapController->StartPendingClimb();
}

void AdventureController::OnFocus() {
    _eventDispatcher->Dispatch(MenuOpenedEvent{{}, AnalyticsEventConstants::UiAdventureOpened});
    IPlayerProfile& player = _playerRegistry->PlayerProfile();
    // The welcome appears at the first focus after the unlock. Setting the visited flag makes
    // later calls return here.
    if (!player.HasUnlockedAdventure() || player.HasVisitedAdventure()) return;
    welcomeView->SetActive(true);
    _playerRegistry->SetHasVisitedAdventure(true);
}

void AdventureController::OnRefresh() {
    TryLockView();
    UpdatePrice();
}

void AdventureController::TryLockView() {
    IPlayerProfile& player = _playerRegistry->PlayerProfile();
    // Either flag is enough to lift the lock.
    const bool locked = !player.HasVisitedAdventure() && !player.HasUnlockedAdventure();
    lockedOverlayController->Object().SetActive(locked);
    if (!locked) return;
    const auto& hero = _database->Current().unlockData.adventureRequirement.heroRequirement;
    lockedOverlayController->SetText(
        _localizer->TranslateWithArgs(TextIDs::ReachHeroLevelAdventure, hero ? hero->level : 0));
}

void AdventureController::UpdatePrice() {
    // The number of cleared floors is also the index of the next one: after 5 floors, row 5 holds
    // the price of level 6.
    const auto& row = _database->Current().endlessFloorProgressionData.GetFloorData(FloorsCompleted());
    playButton->SetCostWithAffordableColor(row.currency, row.cost, _playerRegistry->CanConsume(row.currency, row.cost));
}

void AdventureController::OnPlayClicked() {
    OnPlay.Raise();
    // Both fields are replaced together. If the run clears nothing, the count stays equal and
    // HasCompletedAFloor is false, so no climb is shown.
    PerApplication<Departure>() = {.lastFloorCompletedOnEnter = FloorsCompleted(), .canShowAnimation = true};
}

}  // namespace quenvald
