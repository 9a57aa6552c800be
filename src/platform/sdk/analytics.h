#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/storage/json.h"

namespace quenvald {

// Named events with properties of any shape.
class IProductAnalytics {
public:
    virtual ~IProductAnalytics() = default;
    virtual void Initialize() = 0;
    // `properties` is an object, or null for none.
    virtual void Track(const std::string& name, const Json& properties) = 0;
    // A property that the service adds to all later events.
    virtual void RegisterSuperProperty(const std::string& key, const Json& value) = 0;
};

struct BusinessEvent {
    std::string currency;
    // In hundredths of the currency.
    int amount = 0;
    std::string itemType;
    std::string itemId;
    std::string cartType;
};

// Bare design events, and purchases.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;
    virtual void Initialize() = 0;
    virtual void TrackDesignEvent(const std::string& name) = 0;
    virtual void TrackBusinessEvent(const BusinessEvent& event) = 0;
};

// The social network's SDK, which is only ever started.
class ISocialNetwork {
public:
    virtual ~ISocialNetwork() = default;
    virtual void Initialize() = 0;
};

struct AttributionConfig {
    enum class Environment { Sandbox, Production };
    enum class Verbosity { Info, Suppress };

    std::string appToken;
    bool eventBuffering = false;
    bool sendInBackground = false;
    bool launchDeferredDeeplink = false;
    Environment environment = Environment::Sandbox;
    Verbosity logLevel = Verbosity::Info;
};

// Events known by a token of the account, with texts as parameters.
class IAttribution {
public:
    using CallbackParameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~IAttribution() = default;
    virtual void Start(const AttributionConfig& config) = 0;
    virtual void TrackEvent(const std::string& eventToken, const CallbackParameters& parameters) = 0;
};

}  // namespace quenvald
