/*
 * Fills the hero's screen from the selected profile, the catalog and the equipped gear, and sells
 * the next level. Changes in the player or gear registry lead to a refresh, which rewrites the
 * texts, the stats and the button. A purchase goes from OnUpgradePressed through the player
 * registry, and OnUpgradeSuccess then updates the screen and tells the listeners. Construct must
 * run before the lifecycle methods, as they use the pointers it stores.
 */
#include "screens/character/character_controller.h"

#include "framework/catalog/database.h"
#include "framework/events/analytics_event_constants.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/game_events.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/hero_data.h"
#include "progression/events/progression_events.h"
#include "progression/gear/gear_registry.h"
#include "progression/views/currency_button.h"
#include "progression/views/short_amount.h"
#include "progression/views/stat_info_controller.h"
#include "progression/wallet/player_registry.h"
#include "run/hero/hero_visual_controller.h"
#include "screens/character/ultimate_views.h"

namespace quenvald {

namespace {

// The most that the counter in the corner has room for in full.
constexpr int LongestTokenBalance = 99'999;

// The gear's share loses its fraction before it is added: 120 of the hero's own and 14.9 from gear
// show as 134. The gain is passed on only when positive, so a stat that the next level leaves
// unchanged shows just its total.
void ShowStat(StatInfoController& line, int own, float fromGear, int gain) {
    const int total = SaturatingAdd(own, TruncateToInt(fromGear));
    if (gain > 0) {
        line.SetText(total, gain);
    } else {
        line.SetText(total);
    }
}

}  // namespace

void CharacterController::Construct(PlayerRegistry& playerRegistry, GearRegistry& gearRegistry,
                                    const Database& database, EventDispatcher& eventDispatcher,
                                    HeroVisualController& heroVisualController, const LocalizationManager& localizer) {
    _playerRegistry = &playerRegistry;
    _gearRegistry = &gearRegistry;
    _database = &database;
    _eventDispatcher = &eventDispatcher;
    _heroVisualController = &heroVisualController;
    _localizer = &localizer;
    // The layout must have set this view by now. It receives this controller as well.
    ultimateCelebrationView->Construct(*this, playerRegistry, database, localizer);
}

bool CharacterController::CanAffordUpgradeWithConversion() const {
    return _playerRegistry->CanAffordLevelUpWithConversion();
}

void CharacterController::OnInitialized() {
    // Keeps the format before the first refresh writes over it. Reading it later would give a
    // finished text without placeholders.
    _ownedHeroCurrencyLabel = ownedHeroCurrencyText->Text();
    upgradeButton->OnButtonClicked.Subscribe(*this, &CharacterController::OnUpgradePressed);
    _playerRegistry->OnChanged.Subscribe(*this, &CharacterController::Refresh);
    _gearRegistry->OnChanged.Subscribe(*this, &CharacterController::Refresh);
}

void CharacterController::OnFocus() {
    _eventDispatcher->Dispatch(MenuOpenedEvent{{}, AnalyticsEventConstants::UiHeroOpened});
}

void CharacterController::OnRefresh() {
    // A hero must be selected and known to the catalog, since both pointers are followed
    // unchecked.
    const HeroProfile& profile = *_playerRegistry->GetSelectedHeroProfile();
    const HeroData& hero = *_database->Current().GetHeroeById(profile.heroId);
    heroNameText->SetText(_localizer->GetTranslation(hero.heroName));
    heroLevelText->SetText(_localizer->TranslateWithArgs(TextIDs::LevelShort, profile.level));
    UpdateStats();
    UpdateUpgradeButton();

    const std::string& currency = hero.heroCurrencyType->id;
    const int balance = _playerRegistry->PlayerProfile().GetCurrency(currency);
    // 99,999 is still written out, and 100,000 is the first balance to be shortened.
    const std::string amount = balance > LongestTokenBalance ? ShortAmount(balance) : Format("{0:N0}", balance);
    ownedHeroCurrencyText->SetText(Format(_ownedHeroCurrencyLabel, currency, amount));
    ultimateCharacterViewContainer->Refresh(hero, profile.level, *_localizer);
}

void CharacterController::UpdateStats() {
    const HeroProgressionDataElement& now = _playerRegistry->GetCurrentHeroProgression();
    // The gains are shown only while they can be had without an exchange.
    const HeroProgressionDataElement& next =
        _playerRegistry->CanUpgradeHero() ? *_playerRegistry->GetNextHeroProgression() : now;
    // When the level cannot be bought directly, next is the same row as now, so the gains are 0
    // and ShowStat leaves them out. Gear counts in the total but not in the gain.
    ShowStat(*hpStatInfo, now.hp, _gearRegistry->GetEquippedStatValue(*hpStatType), next.hp - now.hp);
    ShowStat(*rangeAttStatInfo, now.attack, _gearRegistry->GetEquippedStatValue(*attackPowerStatType),
             next.attack - now.attack);
}

void CharacterController::UpdateUpgradeButton() {
    const HeroProgressionDataElement* next = _playerRegistry->GetNextHeroProgression();
    // A null next means the highest level: the label then takes the place of the button, and the
    // return below keeps the missing row from being read.
    maxLevelLabel->SetActive(next == nullptr);
    upgradeButton->Object().SetActive(next != nullptr);
    upgradeButton->SetEnabled(CanAffordUpgradeWithConversion());
    if (!next) return;

    const std::vector<CostInfo> costs = next->GetCosts();
    // The button is enabled if an exchange could cover the price, but this flag asks whether the
    // first cost can be paid directly. The two can differ. An empty list counts as affordable,
    // which also keeps costs[0] from being read.
    upgradeButton->SetCosts(costs,
                            costs.empty() || _playerRegistry->CanConsume(costs[0].currencyId, costs[0].quantity));
}

void CharacterController::OnUpgradePressed() {
    // The rest of the purchase happens in the callback, so nothing on the screen changes here.
    _playerRegistry->TryLevelUpHero({*this, &CharacterController::OnUpgradeSuccess});
}

void CharacterController::OnUpgradeSuccess(const CostResult& result) {
    _heroVisualController->LevelUp();
    // Refreshes before the signals go out, so that listeners, such as the effects that punch the
    // numbers, find the new values in place.
    Refresh();
    _eventDispatcher->Dispatch(HeroLevelUpEvent{{}, _playerRegistry->GetSelectedHeroProfile()->id, result});
    OnHeroLevelUp.Raise();
    onLevelUp.Raise();
}

}  // namespace quenvald
