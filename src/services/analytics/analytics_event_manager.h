#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/analytics/adjust_tokens.h"
#include "services/analytics/layer/analytics_params.h"

namespace quenvald {

class AnalyticsEventObserver;
class ChapterRegistry;
class Database;
class EventDispatcher;
class GearRegistry;
class PlayerRegistry;
class QelAbTestManager;
struct QelAnalyticsSettings;

// The game's hub for analytics. It starts the services, reports the launch, and owns the observers that turn the events
// of the bus into analytics events, to each of which it adds a description of the player.
class AnalyticsEventManager final {
public:
    static constexpr const char* AbVariantKey = "AB Variants";
    static constexpr const char* AbVariantEventPrefix = "AbVariant.";
    static constexpr const char* SessionCountKey = "Session Count";

    AnalyticsEventManager(EventDispatcher& eventDispatcher, const PlayerRegistry& player, const GearRegistry& gear,
                          const ChapterRegistry& chapters, const QelAbTestManager& abTestManager,
                          const Database& catalog);
    ~AnalyticsEventManager();

    const PlayerRegistry& playerRegistry;
    const GearRegistry& gearRegistry;
    const ChapterRegistry& chapterRegistry;
    const Database& database;
    AdjustTokens adjustTokens;

    // Once, after the experiments have been drawn: it counts the launch.
    void Initialize(const QelAnalyticsSettings& settings);

    // To product and game analytics, with the default properties.
    void SendEvent(const std::string& eventName, AnalyticsParams eventParams) const;
    // Just as it is.
    void SendEvent(const std::string& eventName, const AnalyticsParams& eventParams,
                   AnalyticsProviderType providers) const;
    void TrackPurchase(const std::string& productId) const;

private:
    EventDispatcher& _eventDispatcher;
    const QelAbTestManager& _abTestManager;
    std::vector<std::unique_ptr<AnalyticsEventObserver>> _observers;
};

}  // namespace quenvald
