#pragma once

#include "platform/sdk/analytics.h"
#include "services/analytics/layer/qel_analytics_manager.h"

namespace quenvald {

// Product analytics: launches, events with all their parameters, and super properties.
class MixpanelAnalyticsProvider final : public IAnalyticsProvider {
public:
    MixpanelAnalyticsProvider(QelAnalyticsManager& manager, IProductAnalytics& service);
    void Initialize() override { _service.Initialize(); }

private:
    void TrackCustomEvent(const std::string& name, const AnalyticsParams& params, AnalyticsProviderType providers);
    void RegisterSuperProperties(const AnalyticsParams& properties, AnalyticsProviderType providers);

    IProductAnalytics& _service;
};

// Game analytics: launches, the bare names of events, and revenue.
class GameAnalyticsProvider final : public IAnalyticsProvider {
public:
    GameAnalyticsProvider(QelAnalyticsManager& manager, IGameAnalytics& service);
    void Initialize() override;

private:
    void TrackCustomEvent(const std::string& name, const AnalyticsParams& params, AnalyticsProviderType providers);
    void TrackPurchase(const ProductDescriptor& product, AnalyticsProviderType providers);

    IGameAnalytics& _service;
};

// The social network is only ever started.
class FacebookAnalyticsProvider final : public IAnalyticsProvider {
public:
    explicit FacebookAnalyticsProvider(ISocialNetwork& service) : _service(service) {}
    void Initialize() override { _service.Initialize(); }

private:
    ISocialNetwork& _service;
};

struct AdjustParameters {
    std::string iosAppToken;
    std::string androidAppToken;
};

// Attribution: an event's name is a token of the account, and its parameters become texts. A map has no such form, and
// throws std::invalid_argument.
class AdjustAnalyticsProvider final : public IAnalyticsProvider {
public:
    AdjustAnalyticsProvider(QelAnalyticsManager& manager, IAttribution& service);
    void Initialize() override;

private:
    void TrackCustomEvent(const std::string& token, const AnalyticsParams& params, AnalyticsProviderType providers);

    const QelAnalyticsSettings& _settings;
    IAttribution& _service;
};

}  // namespace quenvald
