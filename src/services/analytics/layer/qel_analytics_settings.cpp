/*
 * Fills the settings from a record, each member from the field of the same name. The strings are
 * the names used in the data, so a member can be renamed alone, but a changed string needs the
 * same change in the records.
 */
#include "services/analytics/layer/qel_analytics_settings.h"

#include "framework/catalog/record_reader.h"

namespace quenvald {

void QelAnalyticsSettings::Read(RecordReader& in) {
    in.Field("adjustIosAppToken", adjustIosAppToken);
    in.Field("adjustAndroidAppToken", adjustAndroidAppToken);
    in.Field("gameAnalyticsIosGameKey", gameAnalyticsIosGameKey);
    in.Field("gameAnalyticsIosSecretKey", gameAnalyticsIosSecretKey);
    in.Field("gameAnalyticsAndroidGameKey", gameAnalyticsAndroidGameKey);
    in.Field("gameAnalyticsAndroidSecretKey", gameAnalyticsAndroidSecretKey);
    in.Field("gameAnalyticsSandboxIosGameKey", gameAnalyticsSandboxIosGameKey);
    in.Field("gameAnalyticsSandboxIosSecretKey", gameAnalyticsSandboxIosSecretKey);
    in.Field("gameAnalyticsSandboxAndroidGameKey", gameAnalyticsSandboxAndroidGameKey);
    in.Field("gameAnalyticsSandboxAndroidSecretKey", gameAnalyticsSandboxAndroidSecretKey);
}

}  // namespace quenvald
