#pragma once

#include "platform/core/delegate.h"

// The game's only door to the publisher's advertisements. Screens go through GameAdsManager.
namespace quenvald::QelAdsManager {

bool IsRewardedVideoAvailable();

// The completion hears whether the video was watched to its end. Without a video, the other is called at once.
void ShowRewarded(const Delegate<bool>& onComplete, const Delegate<>& onAdUnavailable);

// Completes at once when there is nothing to show.
void ShowFullscreen(const Delegate<>& onComplete);

}  // namespace quenvald::QelAdsManager
