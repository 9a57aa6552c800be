#pragma once

#include <string>

namespace quenvald {

class RecordReader;

// The build's accounts with the analytics services. These are secrets: empty in the repository, and never logged.
struct QelAnalyticsSettings {
    std::string adjustIosAppToken;
    std::string adjustAndroidAppToken;
    std::string gameAnalyticsIosGameKey;
    std::string gameAnalyticsIosSecretKey;
    std::string gameAnalyticsAndroidGameKey;
    std::string gameAnalyticsAndroidSecretKey;
    std::string gameAnalyticsSandboxIosGameKey;
    std::string gameAnalyticsSandboxIosSecretKey;
    std::string gameAnalyticsSandboxAndroidGameKey;
    std::string gameAnalyticsSandboxAndroidSecretKey;

    void Read(RecordReader& in);
};

}  // namespace quenvald
