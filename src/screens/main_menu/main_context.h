#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/context/context.h"
#include "progression/catalog/menu.h"
#include "progression/profile/profiles.h"
#include "progression/rewards/reward_info.h"
#include "progression/views/currency_controller.h"
#include "screens/main_menu/main_menu_views.h"
#include "screens/main_menu/menu_services.h"

namespace quenvald {

class ChestData;
class TemplateAsset;
struct SeasonInfo;

// Puts the main menu together and is the go-between of its screens, which do not know one another: it jumps to a tab,
// opens the pop-ups that several of them ask for, and pays for and starts a run. The menu reopens on the tab that it
// was left on. The start-up order is in main_context_setup.cpp, and the handlers are in main_context.cpp.
class MainContext final : public Context, public MainMenuViews {
public:
    explicit MainContext(const MainMenuViews& views) : MainMenuViews(views) {}

    std::string gameSceneName;
    std::string endlessGameScene;

    void OnGoTo(Menu menu);

    void Destroyed() override;

private:
    // Where a menu is, and the counters that it wants. Without any it leaves the currency bar as it is.
    struct Destination {
        Menu menu;
        UIViewController* page;
        UIViewController* tab;
        std::optional<CurrencyController::Layout> currencyLayout;
    };

    void OnContextInitialized() override;
    MenuServices ResolveServices() const;
    void SubscribeToNavigation();
    void ConstructScreens(const MenuServices& s);
    void ConstructPopUpsAndClocks(const MenuServices& s);
    void SubscribeToRequests(const MenuServices& s);
    void HidePopUps();
    void ShowPermanentViews(const MenuServices& s);
    void ListDestinations();
    void OpenPages();

    // Navigation
    // Outlasts the scene, and is not saved.
    static Menu& LastSelectedMenu();
    void OnMenuNavigatorButtonSelected(int index);
    void OnMenuFocused(UIViewController& page) { _lastMenuFocused = &page; }
    void OnViewFocused(UIViewController& tab);
    void OnTalentRolled() { AllowLeavingTalents(false); }
    void OnTalentAcquired() { AllowLeavingTalents(true); }
    void AllowLeavingTalents(bool allowed);

    // Runs
    void OnPlay(int chapterIndex);
    void OnPlayEndless();
    void OnConsumeTowerSuccess();
    void OnConsumeAdventureSuccess();

    // Gear
    void OnOpenGearDetails(IGearProfile& stack);
    void OnEquipmentControllerUnfocus();

    // The wallet and the settings
    void OnSettings();
    void OnRefilled();
    void OnRefillablePressed(const RefillableData& refillable);
    void OnAddMoreCurrency(const CurrencyTypeData& currency);
    void OnChestOpened(const ChestData& chest, const std::vector<RewardInfo>& rewards);

    // Events and their rewards, in main_context_events.cpp
    void OnMilestones(int difficulty);
    void OnMilestoneReward(const std::vector<RewardInfo>& rewards, const TemplateAsset* chest);
    void OnEventReward(const std::vector<RewardInfo>& rewards);
    void OnSeasonComplete(const SeasonInfo& season, const std::vector<RewardInfo>& rewards,
                          const std::vector<RewardInfo>& premiumRewards);

    // Texts
    void OnLanguageChange();

    std::optional<MenuServices> _services;
    std::vector<Destination> _destinations;
    UIViewController* _lastMenuFocused = nullptr;
};

}  // namespace quenvald
