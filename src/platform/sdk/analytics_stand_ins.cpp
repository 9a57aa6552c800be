/*
 * Implements the analytics interfaces by passing each call straight to the shared AnalyticsLog,
 * under the class's Service name. The classes keep no state of their own, so they neither check
 * that Initialize or Start came first nor apply super properties to later events.
 */
#include "platform/sdk/analytics_stand_ins.h"

#include <nlohmann/json.hpp>

#include "platform/sdk/analytics_log.h"

namespace quenvald {
namespace {

constexpr const char* InitializeCall = "$initialize";

}  // namespace

void ProductAnalyticsStandIn::Initialize() {
    _log.Record(Service, InitializeCall);
}

void ProductAnalyticsStandIn::Track(const std::string& name, const Json& properties) {
    // Null properties are fine here, as Record writes them as an empty object.
    _log.Record(Service, name, properties);
}

void ProductAnalyticsStandIn::RegisterSuperProperty(const std::string& key, const Json& value) {
    // The key becomes the only member of an object: "level" with 3 is logged as {"level": 3}.
    _log.Record(Service, "$super_property", Json::object({{key, value}}));
}

void GameAnalyticsStandIn::Initialize() {
    _log.Record(Service, InitializeCall);
}

void GameAnalyticsStandIn::TrackDesignEvent(const std::string& name) {
    _log.Record(Service, name);
}

void GameAnalyticsStandIn::TrackBusinessEvent(const BusinessEvent& event) {
    // The amount stays in hundredths, so a price of 4.99 is logged as 499.
    const Json properties = {{"currency", event.currency},
                             {"amount", event.amount},
                             {"itemType", event.itemType},
                             {"itemId", event.itemId},
                             {"cartType", event.cartType}};
    _log.Record(Service, "$business", properties);
}

void SocialNetworkStandIn::Initialize() {
    _log.Record(Service, InitializeCall);
}

void AttributionStandIn::Start(const AttributionConfig& config) {
    // The enums are written as words: a default config gives "sandbox" and "Info".
    const Json properties = {
        {"eventBuffering", config.eventBuffering},
        {"sendInBackground", config.sendInBackground},
        {"launchDeferredDeeplink", config.launchDeferredDeeplink},
        {"environment", config.environment == AttributionConfig::Environment::Production ? "production" : "sandbox"},
        {"logLevel", config.logLevel == AttributionConfig::Verbosity::Info ? "Info" : "Suppress"}};
    _log.Record(Service, InitializeCall, properties);
}

void AttributionStandIn::TrackEvent(const std::string& eventToken, const CallbackParameters& parameters) {
    Json properties = Json::object();
    for (const auto& [key, value] : parameters) {
        // A repeated key keeps its last value: "id" with "1" and then "2" is logged as {"id":
        // "2"}.
        properties[key] = value;
    }
    _log.Record(Service, eventToken, properties);
}

}  // namespace quenvald
