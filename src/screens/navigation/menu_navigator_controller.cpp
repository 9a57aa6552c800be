/*
 * Handles taps on the navigation bar and works out its badges from the player's progress. A tap
 * selects the button and raises OnButtonSelected, while SetButtonToggled moves the selection
 * without raising it. RefreshNotifications sets the badges at initialization, on refresh, whenever
 * a registry changes, and when Update sees a break between seasons begin or end. Construct has to
 * come before initialization, since the badges depend on the registries and the database that it
 * stores.
 */
#include "screens/navigation/menu_navigator_controller.h"

#include <algorithm>

#include "framework/catalog/database.h"
#include "framework/widgets/notification_controller.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/unlock_data.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/gear/gear_registry.h"
#include "progression/quests/daily_quest_registry.h"
#include "progression/rewards/unlock_manager.h"
#include "progression/seasons/season_registry.h"
#include "progression/talents/talent_registry.h"
#include "progression/wallet/player_registry.h"
#include "screens/navigation/nav_bar.h"
#include "screens/navigation/paged_menu_view_controller.h"

namespace quenvald {
namespace {

void SetBadges(bool shown, std::initializer_list<NotificationController*> badges) {
    for (NotificationController* badge : badges) {
        // A badge that the layout has not set is skipped.
        if (badge) badge->SetNotificationEnabled(shown);
    }
}

}  // namespace

void MenuNavigatorController::Construct(PlayerRegistry& playerRegistry, GearRegistry& gearRegistry,
                                        ChapterRegistry& chapterRegistry, TalentRegistry& talentRegistry,
                                        DailyQuestRegistry& dailyQuestRegistry, SeasonRegistry& seasonRegistry,
                                        const Database& database, const UnlockManager& unlockManager) {
    _playerRegistry = &playerRegistry;
    _gearRegistry = &gearRegistry;
    _chapterRegistry = &chapterRegistry;
    _talentRegistry = &talentRegistry;
    _dailyQuestRegistry = &dailyQuestRegistry;
    _seasonRegistry = &seasonRegistry;
    _database = &database;
    _unlockManager = &unlockManager;
    navBar->Construct();
}

void MenuNavigatorController::OnInitialized() {
    for (NavButton* button : buttons) {
        button->OnClicked.Subscribe(*this, &MenuNavigatorController::OnButtonClicked);
    }
    RefreshNotifications();
    // Opens the default page as a tap would. OnButtonSelected is raised here, so a listener has to
    // be subscribed before initialization to hear it.
    OnButtonClicked(*buttons[PagedMenuViewController::DefaultMenuIndex]);
    for (IRegistry* registry : Registries()) {
        registry->OnChanged.Subscribe(*this, &MenuNavigatorController::RefreshNotifications);
    }
}

void MenuNavigatorController::OnDestroyed() {
    for (IRegistry* registry : Registries()) {
        // Takes back what OnInitialized subscribed, so that a registry that outlives this
        // controller does not keep calling it.
        registry->OnChanged.Unsubscribe(*this, &MenuNavigatorController::RefreshNotifications);
    }
}

// Between two seasons the track is covered, and no registry announces the moment when the cover comes off.
void MenuNavigatorController::Update() {
    // The season registry may still be null before initialization.
    if (!Initialized()) return;
    const bool isBetweenSeasons = _seasonRegistry->GetSeasonInfo().isOnCooldown;
    // The exchange stores the new value first, because RefreshNotifications reads the member.
    // Comparing it with the old value limits the work to the frame of the change: false to true
    // refreshes once, and the following true to true does nothing.
    if (std::exchange(_isBetweenSeasons, isBetweenSeasons) != isBetweenSeasons) RefreshNotifications();
}

void MenuNavigatorController::OnButtonClicked(NavButton& button) {
    DeselectAll();
    button.SetSelected(true);
    // Sends the position in the list, counted from 0, and not NavButton::index, which the layout
    // counts from 1.
    OnButtonSelected.Raise(static_cast<int>(std::ranges::find(buttons, &button) - buttons.begin()));
}

void MenuNavigatorController::SetButtonToggled(int index) {
    // at() throws std::out_of_range for a bad index, so the plain access below is in range.
    // Returning early keeps a selected button from being switched off and on again.
    if (buttons.at(index)->IsSelected()) return;
    DeselectAll();
    buttons[index]->SetSelected(true);
}

void MenuNavigatorController::DeselectAll() {
    for (NavButton* button : buttons) {
        button->SetSelected(false);
    }
}

void MenuNavigatorController::ToggleAll(bool interactable) {
    for (NavButton* button : buttons) {
        button->ToggleInteractability(interactable);
    }
}

void MenuNavigatorController::BlockAllBut(int index) {
    for (int i = 0; i < std::ssize(buttons); ++i) {
        // An index outside the list, such as -1, matches no button and so blocks them all.
        buttons[i]->ToggleInteractability(i == index);
    }
}

void MenuNavigatorController::RefreshNotifications() {
    const UnlockData& unlocks = _database->Current().unlockData;

    const bool shop = _unlockManager->HasRequirements(unlocks.chestUnlockRequirement) &&
                      (_playerRegistry->CanOpenChests() || _playerRegistry->HasFreeBundleRewards());
    SetBadges(shop, {shopNotification});

    const bool quests = _unlockManager->HasRequirements(unlocks.dailyQuestRequirement) &&
                        (_dailyQuestRegistry->CanClaimAnyQuestObjectives() || _dailyQuestRegistry->CanClaimAnyReward());
    // While the track is covered no reward is announced, even one that could be claimed. The flag
    // is the one that Update keeps.
    const bool season = !_isBetweenSeasons && _unlockManager->HasRequirements(unlocks.seasonRequirement) &&
                        _seasonRegistry->CanClaimAnyReward();
    SetBadges(quests, {dailyQuestNotification, dailyQuestButtonNotification});
    SetBadges(season, {seasonNotification, seasonButtonNotification});
    // The bar's badge is lit when either of the tabs behind it has something to show, which leads
    // the player from the bar to the right tab. The tower and armory badges below combine their
    // tabs in the same way.
    SetBadges(quests || season, {eventNotification});

    const bool adventure = IsAdventureReady();
    const bool campaign = _chapterRegistry->CanClaimAnyReward();
    SetBadges(adventure, {adventureNotification});
    SetBadges(campaign, {campaignNotification});
    SetBadges(adventure || campaign, {towerNotification});

    SetBadges(_playerRegistry->CanUpgradeHero(), {heroNotification, characterNotification});

    const bool talents =
        _unlockManager->HasRequirements(unlocks.talentUnlockRequirement) && _talentRegistry->CanUpgradeTalent();
    const bool inventory = _gearRegistry->CanUpgradeAny() || _gearRegistry->HasNewGears();
    SetBadges(talents, {talentNotification});
    SetBadges(inventory, {inventoryNotification});
    SetBadges(talents || inventory, {armoryNotification});
}

bool MenuNavigatorController::IsAdventureReady() const {
    IPlayerProfile& player = _playerRegistry->PlayerProfile();
    // goldenApplesData must be set, as it is dereferenced here. The lookup itself may give null,
    // in which case the adventure counts as not ready.
    const RefillableData* apples = _database->Current().currencyConfigData.GetRefillable(*goldenApplesData);
    // Ready means a full supply: with a maximum of 30, 29 apples are not enough, while 30 or more
    // are.
    return apples && player.GetCurrency(goldenApplesData->id) >= apples->maxQuantity && player.HasUnlockedAdventure();
}

// Subscribing and unsubscribing both use this list, so they stay matched. A registry that
// RefreshNotifications reads belongs in it; otherwise its changes would not update the badges by
// themselves.
std::vector<IRegistry*> MenuNavigatorController::Registries() const {
    return {_playerRegistry, _gearRegistry, _talentRegistry, _chapterRegistry, _dailyQuestRegistry, _seasonRegistry};
}

}  // namespace quenvald
