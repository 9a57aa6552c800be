#pragma once

#include <functional>

#include "platform/sdk/pellix.h"

namespace quenvald {

class AnswerQueue;
struct SdkConditions;

enum class AdKind { RewardedVideo, Interstitial };

// Stands in for the publisher's SDK and contacts nobody. It draws nothing itself: a presenter hears `OnShowRequested`,
// puts a placeholder on the screen and calls FinishShowing() when the player is done with it.
class PellixStandIn final : public IPellix {
public:
    PellixStandIn(const SdkConditions& conditions, AnswerQueue& answers) : _conditions(conditions), _answers(answers) {}

    void Start() override;
    bool IsRewardedVideoAvailable() const override { return CanShow(); }
    void ShowRewardedVideo(Delegate<bool> onComplete) override;
    bool IsInterstitialAvailable() const override { return CanShow(); }
    void ShowInterstitial(Delegate<> onComplete) override;

    bool IsShowing() const { return static_cast<bool>(_onComplete); }
    // Does nothing when nothing is showing.
    void FinishShowing(bool watchedToEnd);

    Signal<AdKind> OnShowRequested;

private:
    using Completion = std::function<void(bool)>;

    bool CanShow() const;
    void Show(AdKind kind, Completion onComplete);

    const SdkConditions& _conditions;
    AnswerQueue& _answers;
    Completion _onComplete;
    bool _isInitialized = false;
};

}  // namespace quenvald
