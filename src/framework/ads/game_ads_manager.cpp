/*
 * Takes a request through Accept, hands it to QelAdsManager and brings every outcome together in
 * Finish, which tells the requester and dispatches the event. There is room for one callback and
 * one context, and _adInProgress keeps them from being replaced while an advertisement runs.
 */
#include "framework/ads/game_ads_manager.h"

#include "framework/ads/qel_ads_manager.h"
#include "framework/events/event_dispatcher.h"
#include "platform/core/log.h"

namespace quenvald {

using AdState = AdEvent::AdState;

bool GameAdsManager::ShowRewarded(Callback callback, std::string context) {
    if (!Accept(std::move(callback), std::move(context))) return false;
    // The flag is still false here and no Initiated event goes out, just Unavailable.
    if (!QelAdsManager::IsRewardedVideoAvailable()) {
        OnUnavailable();
        return true;
    }
    // Set before the hand-over: an answer that came within it would otherwise have its reset
    // undone, and later requests would be refused.
    _adInProgress = true;
    QelAdsManager::ShowRewarded({*this, &GameAdsManager::OnRewardedComplete}, {*this, &GameAdsManager::OnUnavailable});
    Dispatch(AdState::Initiated, _lastContext);
    return true;
}

bool GameAdsManager::ShowFullscreen(Callback callback, std::string context) {
    if (!Accept(std::move(callback), std::move(context))) return false;
    _adInProgress = true;
    QelAdsManager::ShowFullscreen({*this, [this] { Finish(AdResult::Complete, AdState::Completed); }});
    return true;
}

bool GameAdsManager::Accept(Callback callback, std::string context) {
    // Returns before the two fields are touched, so the running request keeps its callback and
    // context.
    if (_adInProgress) {
        Log::Warning("Ads is in progress, can't display another one");
        return false;
    }
    _callback = std::move(callback);
    _lastContext = std::move(context);
    return true;
}

void GameAdsManager::OnRewardedComplete(bool watched) {
    Finish(watched ? AdResult::Complete : AdResult::Skipped, watched ? AdState::Completed : AdState::Cancelled);
}

void GameAdsManager::OnUnavailable() {
    Finish(AdResult::Unavailable, AdState::Unavailable);
}

// Whoever is told may ask for the next advertisement at once, so this request's own details are put aside first.
void GameAdsManager::Finish(AdResult result, AdState state) {
    _adInProgress = false;
    // The exchange empties _callback, which a new request made inside callback(result) may fill
    // again. The copied context keeps the event below tied to this request.
    const Callback callback = std::exchange(_callback, {});
    std::string context = _lastContext;
    if (result == AdResult::Unavailable) OnAdUnavailable.Raise();
    callback(result);
    Dispatch(state, std::move(context));
}

void GameAdsManager::Dispatch(AdState state, std::string context) {
    _eventDispatcher.Dispatch(AdEvent{{}, state, std::move(context)});
}

}  // namespace quenvald
