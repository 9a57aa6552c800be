#pragma once

#include <string>

#include "services/analytics/layer/analytics_params.h"

namespace quenvald {

struct ProductDescriptor;
struct QelAnalyticsSettings;

// The way to the outside analytics services. It knows nothing of the game: a call says which services it is for, and
// each of them gets as much of it as it can take.
namespace QelAnalytics {

void Initialize(const QelAnalyticsSettings& settings);
// Counts this launch and reports it. Once a process.
void OnApplicationLaunch();

void TrackCustomEvent(const std::string& eventName, const AnalyticsParams& eventProperties,
                      AnalyticsProviderType analyticsProviders);
// Properties that the service adds to all later events.
void RegisterSuperProperties(const AnalyticsParams& superProperties, AnalyticsProviderType analyticsProviders);
void TrackPurchaseEvent(const ProductDescriptor& product, AnalyticsProviderType analyticsProviders);

}  // namespace QelAnalytics

}  // namespace quenvald
