/*
 * Adds currency, levels the hero up and keeps the counters and flags, by writing to the player
 * profile and then raising the signals that tell listeners. The hero's figures are looked up in
 * the current catalog at the selected hero's level, so none are stored here. A level-up leaves as
 * a PaymentRequest with LevelUpHero as its delivery, and Pay calls that back once the price is
 * met.
 */
#include "progression/wallet/player_registry.h"

#include <algorithm>
#include <stdexcept>

#include "framework/catalog/database.h"
#include "platform/core/math.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/hero_data.h"

// Grants, the hero and the counters. Paying and the shop's timers have files of their own.
namespace quenvald {

// The balance changes before the first signal, so a listener to any of the three reads the new
// one.
void PlayerRegistry::GrantCurrency(std::string currencyId, int quantity) {
    _playerProfile.AddCurrency(currencyId, quantity);
    OnChanged.Raise();
    OnCurrencyChanged.Raise(currencyId);
    OnCurrencyGranted.Raise({currencyId, quantity});
}

void PlayerRegistry::GrantCurrencies(const std::vector<CurrencyInfo>& amounts) {
    for (const CurrencyInfo& amount : amounts) {
        _playerProfile.AddCurrency(amount.currencyId, amount.quantity);
        // Raised inside the loop, so a listener sees this amount added while those after it are
        // still to come. OnChanged waits until the end and is raised once for the batch.
        OnCurrencyChanged.Raise(amount.currencyId);
    }
    OnChanged.Raise();
}

HeroProfile* PlayerRegistry::GetSelectedHeroProfile() const {
    return FindProfile(_playerProfile.Content().heroes, _playerProfile.SelectedHero());
}

// Throws where GetSelectedHeroProfile returns null, so the level and progression getters need a
// selected hero.
HeroProfile& PlayerRegistry::SelectedHero() const {
    HeroProfile* hero = GetSelectedHeroProfile();
    if (!hero) throw std::logic_error("no hero is selected");
    return *hero;
}

int PlayerRegistry::GetSelectedHeroLevel() const {
    return SelectedHero().level;
}

// The number of progressions serves as the highest level: with 10 of them, level 9 still has a
// next one and level 10 has none.
int PlayerRegistry::GetSelectedHeroMaxLevel() const {
    return _database.Current().heroProgressionData.GetProgressionCount(SelectedHero().heroId);
}

const HeroProgressionDataElement& PlayerRegistry::GetCurrentHeroProgression() const {
    const HeroProfile& hero = SelectedHero();
    return _database.Current().heroProgressionData.GetProgressionAtLevel(hero.heroId, hero.level);
}

const HeroProgressionDataElement* PlayerRegistry::GetNextHeroProgression() const {
    const HeroProfile& hero = SelectedHero();
    if (hero.level >= GetSelectedHeroMaxLevel()) return nullptr;
    return &_database.Current().heroProgressionData.GetProgressionAtLevel(hero.heroId, hero.level + 1);
}

int PlayerRegistry::GetHeroHp() const {
    return GetCurrentHeroProgression().hp;
}

int PlayerRegistry::GetHeroAttack() const {
    return GetCurrentHeroProgression().attack;
}

bool PlayerRegistry::CanUpgradeHero() const {
    const HeroProgressionDataElement* next = GetNextHeroProgression();
    return next && std::ranges::all_of(next->GetCosts(), [this](const CostInfo& cost) {
               return CanConsume(cost.currencyId, cost.quantity);
           });
}

// Unlike CanUpgradeHero, this passes a cost whose currency has an exchange rate, whatever the hard
// currency balance. AgreeToExchange checks that balance later.
bool PlayerRegistry::CanAffordLevelUpWithConversion() const {
    const HeroProgressionDataElement* next = GetNextHeroProgression();
    return next && std::ranges::all_of(next->GetCosts(), [this](const CostInfo& cost) {
               return CanConsumeOrConvert(cost.currencyId, cost.quantity);
           });
}

// At the highest level this returns without calling onSuccess.
void PlayerRegistry::TryLevelUpHero(PaymentCallback onSuccess) {
    const HeroProgressionDataElement* next = GetNextHeroProgression();
    if (!next) return;
    PaymentRequest request = MakeRequest(next->GetCosts(), std::move(onSuccess), {});
    // Pay runs the delivery ahead of onSuccess, so the payer already sees the new level.
    request._deliver = {*this, &PlayerRegistry::LevelUpHero};
    PayOrAsk(std::move(request));
}

void PlayerRegistry::LevelUpHero() {
    int& level = SelectedHero().level;
    // Tested again, because the request may have waited in the pop-up while the level rose.
    if (level < GetSelectedHeroMaxLevel()) ++level;
    OnChanged.Raise();
}

void PlayerRegistry::StartApp() {
    Increment(_playerProfile.Content().sessionCount);
}

void PlayerRegistry::StartGame() {
    Increment(_playerProfile.Content().playCount);
}

void PlayerRegistry::CompleteEndlessFloor() {
    Increment(_playerProfile.Content().lastEndlessFloorCompleted);
}

void PlayerRegistry::SetHasUnlockedAdventure(bool value) {
    SetFlag(_playerProfile.Content().hasUnlockedAdventure, value);
}

void PlayerRegistry::SetHasVisitedAdventure(bool value) {
    SetFlag(_playerProfile.Content().hasVisitedAdventure, value);
}

void PlayerRegistry::SetHasDonePlayerTutorial(bool value) {
    SetFlag(_playerProfile.Content().hasDoneUltimateTutorial, value);
}

void PlayerRegistry::SetTutorialInProgress(std::string_view tutorial) {
    std::string& saved = _playerProfile.Content().tutorialInProgress;
    // Setting the same tutorial again raises nothing, whereas SetFlag raises OnChanged even for an
    // unchanged value.
    if (saved == tutorial) return;
    saved = tutorial;
    OnChanged.Raise();
}

void PlayerRegistry::Increment(int& counter) {
    // Stops at the largest int instead of overflowing.
    counter = SaturatingAdd(counter, 1);
    OnChanged.Raise();
}

void PlayerRegistry::SetFlag(bool& flag, bool value) {
    flag = value;
    OnChanged.Raise();
}

}  // namespace quenvald
