#pragma once

#include "platform/sdk/analytics.h"

namespace quenvald {

class AnalyticsLog;

// The stand-ins for the four analytics services. Each call becomes one line of the analytics log and nothing leaves the
// device. An event is logged under its own name, any other call under one that starts with "$": "$initialize",
// "$super_property", "$business".

class ProductAnalyticsStandIn final : public IProductAnalytics {
public:
    static constexpr const char* Service = "Mixpanel";

    explicit ProductAnalyticsStandIn(AnalyticsLog& log) : _log(log) {}
    void Initialize() override;
    void Track(const std::string& name, const Json& properties) override;
    void RegisterSuperProperty(const std::string& key, const Json& value) override;

private:
    AnalyticsLog& _log;
};

class GameAnalyticsStandIn final : public IGameAnalytics {
public:
    static constexpr const char* Service = "GameAnalytics";

    explicit GameAnalyticsStandIn(AnalyticsLog& log) : _log(log) {}
    void Initialize() override;
    void TrackDesignEvent(const std::string& name) override;
    void TrackBusinessEvent(const BusinessEvent& event) override;

private:
    AnalyticsLog& _log;
};

class SocialNetworkStandIn final : public ISocialNetwork {
public:
    static constexpr const char* Service = "Facebook";

    explicit SocialNetworkStandIn(AnalyticsLog& log) : _log(log) {}
    void Initialize() override;

private:
    AnalyticsLog& _log;
};

class AttributionStandIn final : public IAttribution {
public:
    static constexpr const char* Service = "Adjust";

    explicit AttributionStandIn(AnalyticsLog& log) : _log(log) {}
    // The app token is a secret of the account, and is never logged.
    void Start(const AttributionConfig& config) override;
    void TrackEvent(const std::string& eventToken, const CallbackParameters& parameters) override;

private:
    AnalyticsLog& _log;
};

}  // namespace quenvald
