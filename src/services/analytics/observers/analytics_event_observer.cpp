/*
 * Gathers the parameters of analytics events in the shared `params` map and sends them through the
 * hub. ObserverOf clears the map before each event, the Add methods write to it, and Send and
 * Attribute read it without changing it. Initialize has to come first, because the helpers reach
 * the registries through the hub pointer.
 */
#include "services/analytics/observers/analytics_event_observer.h"

#include "progression/events/progression_events.h"
#include "progression/wallet/player_registry.h"
#include "services/analytics/analytics_parameter_constants.h"
#include "services/analytics/analytics_utils.h"

namespace quenvald {

namespace Key = AnalyticsParameterConstants;

void AnalyticsEventObserver::Initialize(EventDispatcher& dispatcher, const AnalyticsEventManager& manager) {
    // Both pointers are set before OnInitialized, whose subscription uses the dispatcher. Neither
    // is owned, so both objects must outlive their use here.
    eventDispatcher = &dispatcher;
    analyticsEventManager = &manager;
    OnInitialized();
}

void AnalyticsEventObserver::AddContext(const ContextSpecificParams& context) {
    for (const auto& [key, value] : context) {
        // Rewraps whichever type the context holds as an AnalyticsValue. A key already in `params`
        // is overwritten.
        params[key] = std::visit([](const auto& plain) { return AnalyticsValue(plain); }, value);
    }
}

// Reads the registries as they stand when the event is handled; nothing is remembered from an
// earlier event.
void AnalyticsEventObserver::AddLoadout() {
    const AnalyticsEventManager& hub = *analyticsEventManager;
    AddHeroLevel();
    params[Key::MaxHp] = AnalyticsUtils::GetFormattedMaxHp(hub.playerRegistry, hub.gearRegistry, hub.database);
    params[Key::PlayCount] = hub.playerRegistry.PlayerProfile().PlayCount();
    AddTalents();
    params[Key::EquippedGearList] = AnalyticsUtils::GetFormattedEquippedGears(hub.gearRegistry);
}

void AnalyticsEventObserver::AddHeroLevel() {
    params[Key::HeroLvl] = analyticsEventManager->playerRegistry.GetSelectedHeroLevel();
}

void AnalyticsEventObserver::AddTalents() {
    params[Key::TalentList] = AnalyticsUtils::GetFormattedTalents(analyticsEventManager->playerRegistry);
}

void AnalyticsEventObserver::AddGold() {
    const AnalyticsEventManager& hub = *analyticsEventManager;
    params[Key::SoftCurrency] = AnalyticsUtils::GetFormattedSoftCurrency(hub.playerRegistry, hub.database);
}

void AnalyticsEventObserver::AddChapter() {
    const AnalyticsEventManager& hub = *analyticsEventManager;
    params[Key::LastUnlockedChapter] =
        AnalyticsUtils::GetFormattedLastChapterUnlockedIndex(hub.chapterRegistry, hub.database);
}

void AnalyticsEventObserver::AddSpent(const CostResult& cost) {
    params[Key::CurrenciesSpent] = AnalyticsUtils::GetFormattedCurrenciesSpent(cost.CostInfos());
}

void AnalyticsEventObserver::AddRunSuccess(const RunSuccessEvent& event) {
    // The context goes in first, so on a shared key the values set below would replace it.
    AddContext(event.contextSpecificParams);
    AddLoadout();
    params[Key::RemainingHp] = event.remainingHp;
    params[Key::SoftCurrencyReward] = event.softCurrencyReward;
    params[Key::RewardList] = AnalyticsUtils::GetFormattedRewards(event.rewards);
    params[Key::AllAbilities] = event.allAbilities;
    params[Key::ReviveCount] = event.reviveCount;
    params[Key::FirstTime] = event.firstTime;
    params[Key::LevelPlayTime] = event.timeInSeconds;
    AddGold();
}

void AnalyticsEventObserver::AddProduct(const PurchaseEvent& event) {
    params[Key::ProductId] = event.productId;
    params[Key::ProductLocalizedPrice] = event.localizedPrice;
    params[Key::ProductCurrency] = event.localizedCurrency;
    params[Key::ProductPrice] = event.price;
}

// Names no service, which leaves the choice to SendEvent's default. The parameters stay in place,
// so an Attribute call can follow.
void AnalyticsEventObserver::Send(const std::string& eventName) const {
    analyticsEventManager->SendEvent(eventName, params);
}

// The member pointer picks the token from the hub's adjustTokens. Each key must already be in
// `params`, since the result of Find is dereferenced directly. With no keys, the event goes out
// without parameters.
void AnalyticsEventObserver::Attribute(const std::string AdjustTokens::*token,
                                       std::initializer_list<const char*> keys) const {
    AnalyticsParams chosen;
    for (const char* key : keys) {
        chosen[key] = *params.Find(key);
    }
    analyticsEventManager->SendEvent(analyticsEventManager->adjustTokens.*token, chosen, AnalyticsProviderType::Adjust);
}

}  // namespace quenvald
