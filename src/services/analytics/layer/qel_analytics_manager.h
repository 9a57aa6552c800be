#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/signal.h"
#include "services/analytics/layer/analytics_params.h"
#include "services/analytics/layer/qel_analytics_settings.h"

namespace quenvald {

struct ProductDescriptor;

// Speaks to one outside service. It subscribes to the manager's events when it is made.
class IAnalyticsProvider : public Trackable {
public:
    virtual ~IAnalyticsProvider() = default;
    virtual void Initialize() = 0;
};

// What stands behind QelAnalytics: the providers, and the events that they listen to.
class QelAnalyticsManager final {
public:
    QelAnalyticsManager();

    QelAnalyticsSettings settings;

    Signal<> OnApplicationLaunchEvent;
    Signal<> OnApplicationFirstLaunchEvent;
    Signal<const std::string&, const AnalyticsParams&, AnalyticsProviderType> OnTrackCustomEvent;
    Signal<const AnalyticsParams&, AnalyticsProviderType> OnRegisterSuperProperties;
    Signal<const ProductDescriptor&, AnalyticsProviderType> OnTrackPurchaseEvent;

    void Initialize();
    void OnApplicationLaunch();

private:
    std::vector<std::unique_ptr<IAnalyticsProvider>> _analyticsProviders;
};

}  // namespace quenvald
