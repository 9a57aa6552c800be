/*
 * Forwards each call to the application's single QelAnalyticsManager. Initialize and the launch
 * call its methods, while the other functions raise its signals, to which the providers subscribed
 * when the manager was made.
 */
#include "services/analytics/layer/qel_analytics.h"

#include "platform/app/per_application.h"
#include "services/analytics/layer/qel_analytics_manager.h"

namespace quenvald::QelAnalytics {
namespace {

QelAnalyticsManager& Manager() {
    return PerApplication<QelAnalyticsManager>();
}

}  // namespace

void Initialize(const QelAnalyticsSettings& settings) {
    // Settings go in first: the Adjust provider reads its tokens from the manager's settings while
    // Initialize runs.
    Manager().settings = settings;
    Manager().Initialize();
}

void OnApplicationLaunch() {
    Manager().OnApplicationLaunch();
}

void TrackCustomEvent(const std::string& eventName, const AnalyticsParams& eventProperties,
                      AnalyticsProviderType analyticsProviders) {
    Manager().OnTrackCustomEvent.Raise(eventName, eventProperties, analyticsProviders);
}

void RegisterSuperProperties(const AnalyticsParams& superProperties, AnalyticsProviderType analyticsProviders) {
    Manager().OnRegisterSuperProperties.Raise(superProperties, analyticsProviders);
}

void TrackPurchaseEvent(const ProductDescriptor& product, AnalyticsProviderType analyticsProviders) {
    Manager().OnTrackPurchaseEvent.Raise(product, analyticsProviders);
}

}  // namespace quenvald::QelAnalytics
