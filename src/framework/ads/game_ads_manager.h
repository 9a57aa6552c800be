#pragma once

#include <string>

#include "framework/events/game_events.h"
#include "platform/core/signal.h"

namespace quenvald {

class EventDispatcher;

enum class AdResult { Complete = 0, Skipped = 1, Unavailable = 2 };

// Where an advertisement was offered, as analytics counts them.
namespace AdContext {

inline constexpr char FreeRevive[] = "FreeRevive";
inline constexpr char DoubleRewardGameOver[] = "DoubleRewardGameOver";
inline constexpr char DoubleRewardChapterComplete[] = "DoubleRewardChapterComplete";
inline constexpr char FreeAbilityReroll[] = "FreeAbilityReroll";
inline constexpr char ShopFreeChest[] = "ShopFreeChest";
inline constexpr char ShopFreeBundle[] = "ShopFreeBundle";

}  // namespace AdContext

// Shows one advertisement at a time, tells the requester how it went and dispatches an AdEvent for every step. A
// requester that has died meanwhile is simply not told.
//
//     if (!ads.ShowRewarded({*this, &ReviveView::OnAdResult}, AdContext::FreeRevive)) ShowOffer();
class GameAdsManager final : public Trackable {
public:
    using Callback = Delegate<AdResult>;

    explicit GameAdsManager(EventDispatcher& eventDispatcher) : _eventDispatcher(eventDispatcher) {}

    Signal<> OnAdUnavailable;

    // Both answer false when the request is dropped because another advertisement is running: the callback is then
    // never called. Otherwise it is called exactly once, and within the call when there is nothing to show.
    bool ShowRewarded(Callback callback, std::string context);
    bool ShowFullscreen(Callback callback, std::string context);

private:
    bool Accept(Callback callback, std::string context);
    void OnRewardedComplete(bool watched);
    void OnUnavailable();
    void Finish(AdResult result, AdEvent::AdState state);
    void Dispatch(AdEvent::AdState state, std::string context);

    EventDispatcher& _eventDispatcher;
    bool _adInProgress = false;
    Callback _callback;
    std::string _lastContext;
};

}  // namespace quenvald
