#pragma once

#include "services/analytics/adjust_tokens.h"
#include "services/analytics/layer/qel_analytics_settings.h"
#include "services/experiments/ab_test_settings_data.h"

namespace quenvald {

// What content/settings.json says.
struct ServiceSettings {
    QelAnalyticsSettings analytics;
    AdjustTokens adjustTokens;
    AbTestSettingsData abTests;
};

// Without the variants' catalogs. Throws a ContentError that lists what is wrong.
ServiceSettings LoadServiceSettings();

}  // namespace quenvald
