/*
 * Forwards requests for advertisements to the SDK, and calls back at once when none is ready, so
 * that the caller's flow goes on.
 */
#include "framework/ads/qel_ads_manager.h"

#include "platform/app/application.h"
#include "platform/sdk/sdks.h"

namespace quenvald::QelAdsManager {
namespace {

IPellix& Pellix() {
    return App().sdks->pellix;
}

}  // namespace

bool IsRewardedVideoAvailable() {
    return Pellix().IsRewardedVideoAvailable();
}

void ShowRewarded(const Delegate<bool>& onComplete, const Delegate<>& onAdUnavailable) {
    if (IsRewardedVideoAvailable()) {
        Pellix().ShowRewardedVideo(onComplete);
    } else {
        onAdUnavailable();
    }
}

// onComplete carries no result, so the caller cannot tell whether anything was shown.
void ShowFullscreen(const Delegate<>& onComplete) {
    if (Pellix().IsInterstitialAvailable()) {
        Pellix().ShowInterstitial(onComplete);
    } else {
        onComplete();
    }
}

}  // namespace quenvald::QelAdsManager
