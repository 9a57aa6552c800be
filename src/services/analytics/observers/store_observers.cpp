/*
 * Turns store and advertising events into analytics calls. Each handler fills params from its
 * event and then calls Send with one event name, so a value has to be in place before that call.
 * Chest openings are also passed to Attribute, and completed purchases to TrackPurchase, in both
 * cases after Send.
 */
#include "services/analytics/observers/store_observers.h"

#include "framework/events/analytics_event_constants.h"
#include "progression/catalog/store_data.h"
#include "services/analytics/analytics_parameter_constants.h"
#include "services/analytics/analytics_utils.h"
#include "services/analytics/debug_build.h"

namespace quenvald {
namespace {

namespace Key = AnalyticsParameterConstants;
namespace Name = AnalyticsEventConstants;

// Compared with the title of the opened chest. If the title changes on one side only, these chests
// are attributed as rare.
constexpr const char* CommonChestTitle = "Common Chest";

}  // namespace

void ChestOpenedObserver::OnEvent(const ChestOpenedEvent& event) {
    params[Key::ChestType] = event.chestData->title;
    params[Key::RewardList] = AnalyticsUtils::GetFormattedRewards(event.rewardInfo);
    params[Key::FreeChest] = event.isFree;
    AddSpent(event.costResult);
    Send(Name::ChestOpened);

    const bool isCommon = event.chestData->title == CommonChestTitle;
    // A chest counts under two tokens: "Common Chest" goes to CommonChestOpened and then to
    // ChestOpened. Whatever has another title takes RareChestOpened in the first call, so a new
    // kind of chest is rare unless it gets a case here.
    Attribute(isCommon ? &AdjustTokens::CommonChestOpened : &AdjustTokens::RareChestOpened);
    Attribute(&AdjustTokens::ChestOpened, {Key::ChestType});
}

void PurchaseStartObserver::OnEvent(const PurchaseStartEvent& event) {
    AddProduct(event);
    params[Key::PurchaseContext] = event.context;
    Send(Name::PurchaseStart);
}

void PurchaseCompleteObserver::OnEvent(const PurchaseCompleteEvent& event) {
    AddProduct(event);
    params[Key::PurchaseContext] = event.context;
    // Taken from the build and not from the event, so a debug build marks all its completed
    // purchases this way.
    params[Key::PurchaseSandbox] = IsDebugBuild;
    Send(Name::PurchaseComplete);
    analyticsEventManager->TrackPurchase(event.productId);
}

void PurchaseFailedObserver::OnEvent(const PurchaseFailedEvent& event) {
    AddProduct(event);
    params[Key::ProductFailReason] = event.reason;
    params[Key::PurchaseContext] = event.context;
    Send(Name::PurchaseFailed);
}

void BundleBoughtObserver::OnEvent(const BundleBoughtEvent& event) {
    params[Key::BundleId] = event.bundleId;
    params[Key::RewardList] = AnalyticsUtils::GetFormattedRewards(event.rewards);
    AddSpent(event.costResult);
    Send(Name::BundleBought);
}

void PremiumPassPurchasedObserver::OnEvent(const PremiumPassPurchasedEvent& event) {
    AddProduct(event);
    params[Key::SeasonNumber] = event.seasonNumber;
    params[Key::SeasonLevel] = event.seasonLevel;
    params[Key::PurchaseContext] = event.context;
    Send(Name::PremiumPassPurchased);
}

void AdObserver::OnEvent(const AdEvent& event) {
    params[Key::AdContext] = event.context;
    // Four states share three names, as an unavailable advertisement is reported like a cancelled
    // one. There is no default, so a state added to the enum sends nothing until it has a case.
    switch (event.state) {
        case AdEvent::AdState::Initiated:
            return Send(Name::AdWatched);
        case AdEvent::AdState::Completed:
            return Send(Name::AdCompleted);
        case AdEvent::AdState::Cancelled:
        case AdEvent::AdState::Unavailable:
            return Send(Name::AdCanceled);
    }
}

}  // namespace quenvald
