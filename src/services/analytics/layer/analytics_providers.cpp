/*
 * Passes the manager's signals on to the outside services, each in the form its service takes:
 * JSON for product analytics, bare names and purchase amounts for game analytics, texts for
 * attribution. The constructors subscribe, while the services start later, in Initialize. Custom
 * events, super properties and purchases carry provider flags, and a handler sends nothing when
 * its own flag is absent; launch events carry no flags. Adjust is started through a scene
 * component, not by a direct call on the service.
 */
#include "services/analytics/layer/analytics_providers.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/scene/world.h"
#include "platform/sdk/store.h"
#include "services/analytics/debug_build.h"
#include "services/analytics/layer/service_objects.h"

namespace quenvald {
namespace {

constexpr const char* LaunchEvent = "App Launched";
constexpr const char* FirstLaunchEvent = "App Launched First Time";

// Converts recursively: a variant is visited with the same functor, a map converts each of its
// values, and anything else goes to Json's own conversion. The overloads for variants and maps win
// over the generic one because they are more specific.
struct ToJson {
    Json operator()(const auto& plain) const { return plain; }
    Json operator()(const AnalyticsValue& value) const { return std::visit(*this, value); }

    template <class Value>
    Json operator()(const OrderedMap<std::string, Value>& map) const {
        // Made as an object from the start, so that an empty map becomes {} and not null.
        Json object = Json::object();
        for (const auto& [key, value] : map) {
            object[key] = (*this)(value);
        }
        return object;
    }
};

// Plain values take their fmt form, so a bool becomes "true" or "false", and a list of ids a and b
// becomes "[a,b]".
struct ToAdjustText {
    std::string operator()(const auto& plain) const { return fmt::format("{}", plain); }
    std::string operator()(const IdList& list) const { return fmt::format("[{}]", fmt::join(list, ",")); }

    // This overload keeps maps away from the generic one, and the message carries the map as JSON
    // to show which parameter was refused.
    std::string operator()(const IdCounts& map) const {
        throw std::invalid_argument(
            fmt::format("AdjustWrapper.GetAdjustParameterValue() : unsupported parameter {} of type {}",
                        DumpJson(ToJson()(map)), "map"));
    }
};

// Turns a decimal price into hundredths: "4.99" becomes 4990000 millionths, then 499. Text that
// does not begin with a number leaves the amount at 0, and parsing stops at the first character
// that cannot belong to the number.
int Hundredths(const std::string& price) {
    double amount = 0;
    std::from_chars(price.data(), price.data() + price.size(), amount);
    // By way of whole millionths, so that a half in the decimal text is still exactly a half when it is rounded.
    return RoundToInt(std::round(amount * 1e6) / 1e4);
}

// Gives the name to the object that carries the component. Where there is none, one is made that outlasts every scene,
// and `configure` has its say before the component hears of it.
template <class Sdk, class Configure>
void EnsureServiceObject(const char* name, Configure configure) {
    // A component that a scene brought keeps its own configuration: `configure` is not run for it,
    // and only the name changes.
    if (Sdk* existing = FindComponent<Sdk>()) {
        existing->Object().name = name;
        return;
    }
    SceneObject& object = SceneRoot().AddChild(name);
    object.KeepAcrossScenes();
    // The object stays inactive while the component is added and configured. AdjustComponent reads
    // its config in Created, so it has to be filled in before the object becomes active.
    object.SetActive(false);
    configure(object.Add<Sdk>());
    object.SetActive(true);
}

AttributionConfig ConfigFor(const AdjustParameters& parameters) {
    using enum AttributionConfig::Verbosity;
    // Debug builds report to the Production environment too; only the log level depends on the
    // build.
    return {.appToken = parameters.androidAppToken,
            .sendInBackground = true,
            .environment = AttributionConfig::Environment::Production,
            .logLevel = IsDebugBuild ? Info : Suppress};
}

}  // namespace

MixpanelAnalyticsProvider::MixpanelAnalyticsProvider(QelAnalyticsManager& manager, IProductAnalytics& service)
    : _service(service) {
    // Launches are tracked whatever services other calls name, and with null in place of
    // properties.
    manager.OnApplicationFirstLaunchEvent.Subscribe(*this, [this] { _service.Track(FirstLaunchEvent, nullptr); });
    manager.OnApplicationLaunchEvent.Subscribe(*this, [this] { _service.Track(LaunchEvent, nullptr); });
    manager.OnTrackCustomEvent.Subscribe(*this, &MixpanelAnalyticsProvider::TrackCustomEvent);
    manager.OnRegisterSuperProperties.Subscribe(*this, &MixpanelAnalyticsProvider::RegisterSuperProperties);
}

void MixpanelAnalyticsProvider::TrackCustomEvent(const std::string& name, const AnalyticsParams& params,
                                                 AnalyticsProviderType providers) {
    if (Includes(providers, AnalyticsProviderType::Mixpanel)) _service.Track(name, ToJson()(params));
}

void MixpanelAnalyticsProvider::RegisterSuperProperties(const AnalyticsParams& properties,
                                                        AnalyticsProviderType providers) {
    if (!Includes(providers, AnalyticsProviderType::Mixpanel)) return;
    // The service takes one property a call, so the map is split up here.
    for (const auto& [key, value] : properties) {
        _service.RegisterSuperProperty(key, ToJson()(value));
    }
}

GameAnalyticsProvider::GameAnalyticsProvider(QelAnalyticsManager& manager, IGameAnalytics& service)
    : _service(service) {
    // The first launch has no subscription here, so this service sees it as an ordinary launch.
    manager.OnApplicationLaunchEvent.Subscribe(*this, [this] { _service.TrackDesignEvent(LaunchEvent); });
    manager.OnTrackCustomEvent.Subscribe(*this, &GameAnalyticsProvider::TrackCustomEvent);
    manager.OnTrackPurchaseEvent.Subscribe(*this, &GameAnalyticsProvider::TrackPurchase);
}

void GameAnalyticsProvider::Initialize() {
    // The component needs no configuration, hence the empty callback. The object is in place
    // before the service starts.
    EnsureServiceObject<GameAnalyticsComponent>("GameAnalytics", [](GameAnalyticsComponent& /*sdk*/) {});
    _service.Initialize();
}

void GameAnalyticsProvider::TrackCustomEvent(const std::string& name, const AnalyticsParams& /*params*/,
                                             AnalyticsProviderType providers) {
    if (Includes(providers, AnalyticsProviderType::GameAnalytics)) _service.TrackDesignEvent(name);
}

void GameAnalyticsProvider::TrackPurchase(const ProductDescriptor& product, AnalyticsProviderType providers) {
    if (!Includes(providers, AnalyticsProviderType::GameAnalytics)) return;
    Log::Info("Sending  purchase event {} to GameAnalytics", product.productId);
    // The amount goes out as a whole number of hundredths, and the product id fills both the type
    // and the item.
    _service.TrackBusinessEvent({.currency = product.currency,
                                 .amount = Hundredths(product.price),
                                 .itemType = product.productId,
                                 .itemId = product.productId});
}

// Keeps a reference to the manager's settings, not a copy, because the manager makes its providers
// before the settings are assigned. The tokens are read only in Initialize.
AdjustAnalyticsProvider::AdjustAnalyticsProvider(QelAnalyticsManager& manager, IAttribution& service)
    : _settings(manager.settings), _service(service) {
    manager.OnTrackCustomEvent.Subscribe(*this, &AdjustAnalyticsProvider::TrackCustomEvent);
}

void AdjustAnalyticsProvider::Initialize() {
    EnsureServiceObject<AdjustComponent>("Adjust", [this](AdjustComponent& sdk) {
        // The component starts the service from Created only when this is false, and its default
        // is true.
        sdk.startManually = false;
        sdk.config = ConfigFor({_settings.adjustIosAppToken, _settings.adjustAndroidAppToken});
    });
}

void AdjustAnalyticsProvider::TrackCustomEvent(const std::string& token, const AnalyticsParams& params,
                                               AnalyticsProviderType providers) {
    if (!Includes(providers, AnalyticsProviderType::Adjust)) return;
    IAttribution::CallbackParameters texts;
    for (const auto& [key, value] : params) {
        // A map among the parameters throws here, before TrackEvent, so nothing of that event
        // reaches attribution.
        texts.emplace_back(key, std::visit(ToAdjustText(), value));
    }
    _service.TrackEvent(token, texts);
}

}  // namespace quenvald
