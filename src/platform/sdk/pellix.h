#pragma once

#include "platform/core/signal.h"

namespace quenvald {

// The publisher's SDK, which shows the advertisements. Every completion is called exactly once, on a later frame.
class IPellix {
public:
    virtual ~IPellix() = default;

    // Begins the start-up, whose end `OnInitialized` announces. No advertisement is available before that.
    virtual void Start() = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    // The completion hears whether the video was watched to its end.
    virtual void ShowRewardedVideo(Delegate<bool> onComplete) = 0;

    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial(Delegate<> onComplete) = 0;

    Signal<> OnInitialized;
};

}  // namespace quenvald
