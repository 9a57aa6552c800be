#pragma once

#include "platform/scene/component.h"
#include "services/analytics/layer/qel_analytics.h"
#include "services/analytics/layer/qel_analytics_settings.h"

namespace quenvald {

// Starts the analytics services from a scene that runs without the project context. The game's own scenes must not
// carry it: start-up counts the launch already.
class QelAnalyticsBehaviour final : public Component {
public:
    QelAnalyticsSettings settings;
    bool manualInitialization = false;

    void Created() override {
        if (manualInitialization) return;
        QelAnalytics::Initialize(settings);
        QelAnalytics::OnApplicationLaunch();
    }
};

}  // namespace quenvald
