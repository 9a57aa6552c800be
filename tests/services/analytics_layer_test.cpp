/*
 * Sends events through QelAnalytics and compares what reaches each service with the exact form
 * that service should get. After Launch no call has been recorded yet, so each test can compare a
 * service's whole list with what its own calls caused.
 */
#include "platform/scene/world.h"
#include "platform/sdk/store.h"
#include "services/analytics/layer/qel_analytics.h"
#include "services/analytics/layer/qel_analytics_behaviour.h"
#include "services/analytics/layer/service_objects.h"
#include "services/services_test.h"

namespace quenvald {
namespace {

using AnalyticsLayerTest = ServicesTest;
using enum AnalyticsProviderType;

TEST_F(AnalyticsLayerTest, EachServiceGetsOnlyItsOwnCallsInItsOwnForm) {
    Launch();
    AnalyticsParams params;
    params["int"] = 3;
    params["real"] = 1.5;
    params["flag"] = true;
    params["text"] = "x";
    params["list"] = IdList{"a", "b"};
    QelAnalytics::TrackCustomEvent("token", params, Adjust);

    // Maps go in only after the first Adjust call. With them among the parameters, the same call
    // with the same token throws std::invalid_argument.
    IdCounts counts;
    counts["gold"] = 2;
    params["map"] = counts;
    params["none"] = IdCounts();
    QelAnalytics::TrackCustomEvent("event", params, Mixpanel | GameAnalytics);
    EXPECT_THROW(QelAnalytics::TrackCustomEvent("token", params, Adjust), std::invalid_argument);

    // One entry only: neither the event meant for the other two services nor the call that threw
    // left anything here.
    EXPECT_EQ(Calls("Adjust"), Texts{R"(token {"int":"3","real":"1.5","flag":"true","text":"x","list":"[a,b]"})"});
    EXPECT_EQ(
        Calls("Mixpanel"),
        Texts{R"(event {"int":3,"real":1.5,"flag":true,"text":"x","list":["a","b"],"map":{"gold":2},"none":{}})"});
    // The bare name is recorded, although the call carried the same parameters as for Mixpanel.
    EXPECT_EQ(Calls("GameAnalytics"), Texts{"event"});
}

TEST_F(AnalyticsLayerTest, RevenueIsInHundredthsWithHalvesToEven) {
    Launch();
    // The last two prices lie exactly between two amounts: 1.005 is 100.5 hundredths and goes down
    // to the even 100, while 1.015 is 101.5 and goes up to the even 102.
    for (const auto& [price, amount] : {std::pair{"0.99", 99}, {"19.99", 1999}, {"1.005", 100}, {"1.015", 102}}) {
        QelAnalytics::TrackPurchaseEvent({.productId = "gems", .price = price, .currency = "USD"}, GameAnalytics);
        const Json expected = {
            {"currency", "USD"}, {"amount", amount}, {"itemType", "gems"}, {"itemId", "gems"}, {"cartType", ""}};
        EXPECT_EQ(Received("GameAnalytics").back().at("properties"), expected) << price;
    }
}

TEST_F(AnalyticsLayerTest, ASceneCanStartTheServicesAndKeepsItsOwnAttributionObject) {
    Launch();
    // The component must be in the scene before the behaviour is added. Its object is then used
    // under the name "Adjust" instead of "Ours", and no Adjust call is recorded.
    const auto& own = SceneRoot().AddChild("Ours").Add<AdjustComponent>();
    SceneRoot().AddChild("Analytics").Add<QelAnalyticsBehaviour>();

    EXPECT_EQ(Calls("Mixpanel"), (Texts{"$initialize", "App Launched First Time", "App Launched"}));
    EXPECT_EQ(own.Object().name, "Adjust");
    EXPECT_EQ(Calls("Adjust"), Texts{});
}

}  // namespace
}  // namespace quenvald
