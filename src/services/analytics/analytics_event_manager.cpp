/*
 * Connects the game's event bus to the analytics services. The constructor only creates the
 * observers; Initialize gives them the bus and this manager, starts the services, registers the
 * session's lasting properties and then reports the launch. Events sent without a choice of
 * services gain the player's default properties and go to two of them, while the other overload
 * passes everything on unchanged.
 */
#include "services/analytics/analytics_event_manager.h"

#include "platform/app/application.h"
#include "platform/sdk/sdks.h"
#include "services/analytics/analytics_utils.h"
#include "services/analytics/layer/analytics_storage_helper.h"
#include "services/analytics/layer/qel_analytics.h"
#include "services/analytics/observers/progress_observers.h"
#include "services/analytics/observers/run_observers.h"
#include "services/analytics/observers/store_observers.h"
#include "services/experiments/qel_ab_test_manager.h"

namespace quenvald {
namespace {

template <class... Observers>
std::vector<std::unique_ptr<AnalyticsEventObserver>> MakeObservers() {
    // A unique_ptr cannot be copied out of an initializer list, so the fold pushes the observers
    // one by one, in the order of the template arguments.
    std::vector<std::unique_ptr<AnalyticsEventObserver>> observers;
    (observers.push_back(std::make_unique<Observers>()), ...);
    return observers;
}

}  // namespace

AnalyticsEventManager::AnalyticsEventManager(EventDispatcher& eventDispatcher, const PlayerRegistry& player,
                                             const GearRegistry& gear, const ChapterRegistry& chapters,
                                             const QelAbTestManager& abTestManager, const Database& catalog)
    : playerRegistry(player),
      gearRegistry(gear),
      chapterRegistry(chapters),
      database(catalog),
      _eventDispatcher(eventDispatcher),
      _abTestManager(abTestManager) {
    // A new observer takes effect only once it is listed here, and Initialize goes through them in
    // this order.
    _observers = MakeObservers<
        PlaythroughStartObserver, PlaythroughCompleteObserver, PlaythroughFailedObserver, PlayerRevivedObserver,
        PlayerDiedObserver, ChestOpenedObserver, GearUpgradeObserver, TalentRollObserver, AbilitySelectedObserver,
        HeroLevelUpObserver, UltimateActivatedObserver, UiGearStatOpenedObserver, MigrationEventObserver,
        UiMenuOpenedObserver, StageCompleteObserver, MilestoneRewardClaimedObserver, PurchaseStartObserver,
        PurchaseCompleteObserver, PurchaseFailedObserver, BundleBoughtObserver, DailyQuestCompleteObserver,
        DailyQuestRewardClaimedObserver, PremiumPassPurchasedObserver, SeasonRewardClaimedObserver, AdObserver>();
}

// Defined here because the header only declares the observer type, and a unique_ptr needs the
// complete type to delete it.
AnalyticsEventManager::~AnalyticsEventManager() = default;

void AnalyticsEventManager::Initialize(const QelAnalyticsSettings& settings) {
    for (const auto& observer : _observers) {
        observer->Initialize(_eventDispatcher, *this);
    }
    QelAnalytics::Initialize(settings);

    // Read once, so a variant drawn later would not be reported. An empty name means none, and
    // then neither the property nor the event below is sent.
    const std::string variant = _abTestManager.GetActiveVariantName();
    AnalyticsParams superProperties;
    if (!variant.empty()) superProperties[AbVariantKey] = variant;
    superProperties[SessionCountKey] = AnalyticsStorageHelper::GetAppLaunchCount();
    // Super properties accompany later events, so they are registered before the launch is
    // reported.
    QelAnalytics::RegisterSuperProperties(superProperties, AnalyticsProviderType::Mixpanel);

    QelAnalytics::OnApplicationLaunch();
    // Game analytics takes no properties, so the variant goes there as a name.
    if (!variant.empty()) SendEvent(AbVariantEventPrefix + variant, {}, AnalyticsProviderType::GameAnalytics);
}

// The parameters are taken by value: the defaults go into this copy, and they replace a caller's
// entry under the same key.
void AnalyticsEventManager::SendEvent(const std::string& eventName, AnalyticsParams eventParams) const {
    AnalyticsUtils::UseDefaultProperties(eventParams, playerRegistry, gearRegistry, chapterRegistry, database,
                                         DefaultProperties::All);
    // The third argument selects the overload that adds nothing, so the defaults are not applied
    // twice.
    SendEvent(eventName, eventParams, AnalyticsProviderType::Mixpanel | AnalyticsProviderType::GameAnalytics);
}

void AnalyticsEventManager::SendEvent(const std::string& eventName, const AnalyticsParams& eventParams,
                                      AnalyticsProviderType providers) const {
    QelAnalytics::TrackCustomEvent(eventName, eventParams, providers);
}

void AnalyticsEventManager::TrackPurchase(const std::string& productId) const {
    // The caller gives only the id, and the store describes the product.
    QelAnalytics::TrackPurchaseEvent(App().sdks->store.Describe(productId), AnalyticsProviderType::GameAnalytics);
}

}  // namespace quenvald
