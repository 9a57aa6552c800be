/*
 * Owns the providers and drives their start and the launch events. Providers are made and
 * subscribed in the constructor, then started in the same order by Initialize.
 */
#include "services/analytics/layer/qel_analytics_manager.h"

#include "platform/app/application.h"
#include "platform/sdk/sdks.h"
#include "services/analytics/layer/analytics_providers.h"
#include "services/analytics/layer/analytics_storage_helper.h"

namespace quenvald {

QelAnalyticsManager::QelAnalyticsManager() {
    Sdks& sdks = *App().sdks;
    _analyticsProviders.push_back(std::make_unique<MixpanelAnalyticsProvider>(*this, sdks.productAnalytics));
    _analyticsProviders.push_back(std::make_unique<GameAnalyticsProvider>(*this, sdks.gameAnalytics));
    // Takes no manager, since it listens to no events.
    _analyticsProviders.push_back(std::make_unique<FacebookAnalyticsProvider>(sdks.socialNetwork));
    _analyticsProviders.push_back(std::make_unique<AdjustAnalyticsProvider>(*this, sdks.attribution));
}

void QelAnalyticsManager::Initialize() {
    for (const auto& provider : _analyticsProviders) {
        provider->Initialize();
    }
}

void QelAnalyticsManager::OnApplicationLaunch() {
    // The count is tested before it is raised; the other way round it would not be 0 on a first
    // launch. That launch raises both events, the first-launch one before the ordinary one.
    if (AnalyticsStorageHelper::GetAppLaunchCount() == 0) OnApplicationFirstLaunchEvent.Raise();
    AnalyticsStorageHelper::IncrementAppLaunchCount();
    OnApplicationLaunchEvent.Raise();
}

}  // namespace quenvald
