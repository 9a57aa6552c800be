#pragma once

#include <string>

#include "framework/views/ui_view_controller.h"

namespace quenvald {

class CostResult;
class CurrencyButton;
class Database;
class EventDispatcher;
class GearRegistry;
class HeroVisualController;
class Label;
class LocalizationManager;
class PlayerRegistry;
class StatInfoController;
class StatTypeData;
class UltimateCelebrationView;
class UltimateCharacterViewContainer;

// The hero's screen: level, hit points and attack with the gear counted in, the ultimate, and the button that buys the
// next level.
class CharacterController final : public UIViewController {
public:
    // A level was bought, and the screen shows it.
    Signal<> OnHeroLevelUp;
    // After that, for layouts to bind sounds and effects to.
    Signal<> onLevelUp;

    Label* heroNameText = nullptr;
    Label* heroLevelText = nullptr;
    StatInfoController* hpStatInfo = nullptr;
    StatInfoController* rangeAttStatInfo = nullptr;
    CurrencyButton* upgradeButton = nullptr;
    const StatTypeData* attackPowerStatType = nullptr;
    const StatTypeData* hpStatType = nullptr;
    SceneObject* maxLevelLabel = nullptr;
    // What it says at first is its format: {0} is the currency's id and {1} the balance.
    Label* ownedHeroCurrencyText = nullptr;
    UltimateCharacterViewContainer* ultimateCharacterViewContainer = nullptr;
    UltimateCelebrationView* ultimateCelebrationView = nullptr;

    void Construct(PlayerRegistry& playerRegistry, GearRegistry& gearRegistry, const Database& database,
                   EventDispatcher& eventDispatcher, HeroVisualController& heroVisualController,
                   const LocalizationManager& localizer);

    bool CanAffordUpgradeWithConversion() const;

private:
    void OnInitialized() override;
    void OnShow(const std::any& /*param*/) override { Refresh(); }
    void OnFocus() override;
    void OnRefresh() override;

    void UpdateStats();
    void UpdateUpgradeButton();
    void OnUpgradePressed();
    void OnUpgradeSuccess(const CostResult& result);

    PlayerRegistry* _playerRegistry = nullptr;
    GearRegistry* _gearRegistry = nullptr;
    const Database* _database = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    HeroVisualController* _heroVisualController = nullptr;
    const LocalizationManager* _localizer = nullptr;

    std::string _ownedHeroCurrencyLabel;
};

}  // namespace quenvald
