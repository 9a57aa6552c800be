/*
 * Connects the screens of the main menu: it moves between tabs, opens pop-ups and pays for runs.
 * The table of destinations ties each menu to its page and tab, and it is searched by menu to go
 * somewhere and by tab when one comes into focus. A run starts in two steps: the handler asks the
 * player registry to take the price, and the scene is loaded only from the success callback.
 */
#include "screens/main_menu/main_context.h"

#include <algorithm>

#include "framework/catalog/database.h"
#include "platform/app/per_application.h"
#include "platform/ui/paged_menu.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/endless_floor_data.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/wallet/player_registry.h"
#include "screens/adventure/adventure_controller.h"
#include "screens/character/character_controller.h"
#include "screens/character/ultimate_views.h"
#include "screens/gear_details/equipment_stats_controller.h"
#include "screens/home/home_controller.h"
#include "screens/milestones/milestone_reward_controller.h"
#include "screens/navigation/menu_controller.h"
#include "screens/navigation/menu_navigator_controller.h"
#include "screens/navigation/paged_menu_view_controller.h"
#include "screens/refill/refill_refillable_controller.h"
#include "screens/reward_reveal/chest_opening_controller.h"
#include "screens/season/season_complete_controller.h"
#include "screens/settings/settings_controller.h"
#include "screens/shop/purchase_confirmation_controller.h"
#include "screens/shop/shop_controller.h"
#include "screens/tutorials/tutorial_controller.h"
#include "screens/unlocks/unlock_pop_up_controller.h"

namespace quenvald {

// Held per application and not in this object, so that the choice does not depend on the life of
// one context. The reference lets OnViewFocused write to it.
Menu& MainContext::LastSelectedMenu() {
    struct Memory {
        Menu menu = Menu::Campaign;
    };
    return PerApplication<Memory>().menu;
}

// The menu must have an entry in the destinations, because the one found is used at once.
void MainContext::OnGoTo(Menu menu) {
    const auto destination = std::ranges::find(_destinations, menu, &Destination::menu);
    pagedMenuViewController->SwipeToView(*destination->page, *destination->tab);
}

// The headers are numbered one higher than the navigator's buttons: button 0 clicks header 1.
void MainContext::OnMenuNavigatorButtonSelected(int index) {
    pagedMenu->ClickHeader(index + 1);
}

void MainContext::OnViewFocused(UIViewController& tab) {
    const auto destination = std::ranges::find(_destinations, &tab, &Destination::tab);
    // A tab without a layout leaves the currency bar as the previous tab set it.
    if (destination->currencyLayout) _services->currencyBar.UseLayout(*destination->currencyLayout);
    // A tab is remembered only if its page is the one last focused; otherwise Campaign is stored.
    LastSelectedMenu() = destination->page == _lastMenuFocused ? destination->menu : Menu::Campaign;
}

// Closes or opens the three ways out together: the tabs of the gear menu, the navigator and
// swiping. Each call with false needs a later one with true, or the player stays locked in.
void MainContext::AllowLeavingTalents(bool allowed) {
    // The tutorial has restrictions of its own.
    if (tutorialController->IsTalentTutorialActive()) return;
    // The gear page by name: a counter's plus button can bring another page to the front during a roll.
    gearMenuController->ToggleTabInteraction(*gearMenuController->GetViewControllers().front(), allowed);
    menuNavigator->ToggleAll(allowed);
    // The flag has the opposite sense: allowed means not locked.
    pagedMenu->swipeLocked = !allowed;
}

void MainContext::OnPlay(int chapterIndex) {
    ChapterRegistry& chapters = _services->chapters;
    const ChapterData& chapter = *chapters.GetChapterAtIndex(chapterIndex);
    IChapterProfile* record = chapters.GetChapterProfileByData(chapter);
    // Chosen by the same rule as in HomeController, so the price taken is that of the difficulty
    // shown there. A chapter without a record costs what difficulty 0 does.
    const DifficultyData& row = chapter.difficulties.at(record ? record->LastSelectedDifficulty() : 0);

    // Must come before the payment, whose callback loads the game scene; by then the chapter has
    // to be selected. If the payment fails, the chapter stays selected but no scene is loaded.
    chapters.SelectChapter(chapterIndex);
    _services->player.TryConsume(row.costCurrencyType->id, row.cost, {*this, &MainContext::OnConsumeTowerSuccess});
}

void MainContext::OnPlayEndless() {
    PlayerRegistry& player = _services->player;
    const EndlessFloorProgressionData& floors = _services->database.Current().endlessFloorProgressionData;
    // The price is looked up with the last floor completed, not with the one after it.
    const auto& row = floors.GetFloorData(player.PlayerProfile().LastEndlessFloorCompleted());
    player.TryConsume(row.currency, row.cost, {*this, &MainContext::OnConsumeAdventureSuccess});
}

void MainContext::OnConsumeTowerSuccess() {
    LoadScene(gameSceneName);
}

void MainContext::OnConsumeAdventureSuccess() {
    LoadScene(endlessGameScene);
}

// Passes on the address of the stack, so the stack has to exist for as long as the details use it.
void MainContext::OnOpenGearDetails(IGearProfile& stack) {
    equipmentStatsController->Show(&stack);
}

void MainContext::OnEquipmentControllerUnfocus() {
    equipmentStatsController->Hide();
}

void MainContext::OnSettings() {
    settingsController->Show();
}

// The wallet does not announce what the refill clock adds, but prices and a badge depend on it.
void MainContext::OnRefilled() {
    homeController->Refresh();
    adventureController->Refresh();
    refillRefillableController->Refresh();
    menuNavigator->Refresh();
}

void MainContext::OnRefillablePressed(const RefillableData& refillable) {
    const int balance = _services->player.PlayerProfile().GetCurrency(refillable.currencyType->id);
    // Opens only below the maximum: with a maximum of 30, a balance of 29 opens the refill and 30
    // or more does nothing.
    if (balance < refillable.maxQuantity) refillRefillableController->Show(refillable);
}

void MainContext::OnAddMoreCurrency(const CurrencyTypeData& currency) {
    // The counters can be tapped over a pop-up, which would hide the shop that the player has asked for.
    const std::initializer_list<UIViewController*> popUps{
        milestoneRewardController,  settingsController,       purchaseConfirmationController,
        refillRefillableController, seasonCompleteController, tutorialController->unlockPopUpController};
    // Only those that are up: closing the unlock pop-up is what starts a guided tutorial.
    for (UIViewController* popUp : popUps) {
        if (popUp->IsShown()) popUp->Hide();
    }
    // This view is switched off through its object, which is why it is not in the list above.
    characterController->ultimateCelebrationView->Object().SetActive(false);
    // The shop is brought to the front first, then scrolled to the section of the currency that
    // was tapped.
    OnGoTo(Menu::Shop);
    shopController->ScrollToCurrencySection(currency);
}

// The rewards arrive already decided; the chest itself only supplies the template to show.
void MainContext::OnChestOpened(const ChestData& chest, const std::vector<RewardInfo>& rewards) {
    chestOpeningController->Show(ChestOpeningController::Parameters{chest.chestTemplate, rewards});
}

}  // namespace quenvald
