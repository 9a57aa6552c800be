/*
 * A request to show either raises OnShowRequested and keeps its completion until FinishShowing(),
 * or is refused with false. Both answers go through the queue that Start() also uses, so nothing
 * can be shown until the start-up answer is delivered.
 */
#include "platform/sdk/pellix_stand_in.h"

#include <utility>

#include "platform/sdk/answer_queue.h"
#include "platform/sdk/sdk_conditions.h"

namespace quenvald {

void PellixStandIn::Start() {
    _answers.Post([this] {
        if (!std::exchange(_isInitialized, true)) OnInitialized.Raise();
    });
}

void PellixStandIn::ShowRewardedVideo(Delegate<bool> onComplete) {
    Show(AdKind::RewardedVideo, std::move(onComplete));
}

void PellixStandIn::ShowInterstitial(Delegate<> onComplete) {
    Show(AdKind::Interstitial, [onComplete = std::move(onComplete)](bool /*watchedToEnd*/) { onComplete(); });
}

void PellixStandIn::FinishShowing(bool watchedToEnd) {
    // The exchange empties `_onComplete` at once, so IsShowing() is false before the answer is
    // delivered and a second call posts nothing.
    if (IsShowing()) _answers.Post(std::bind_front(std::exchange(_onComplete, nullptr), watchedToEnd));
}

bool PellixStandIn::CanShow() const {
    return _isInitialized && _conditions.adsAvailable && !IsShowing();
}

void PellixStandIn::Show(AdKind kind, Completion onComplete) {
    if (!CanShow()) {
        _answers.Post(std::bind_front(std::move(onComplete), false));
        return;
    }
    // Stored before the signal, so that a presenter may call FinishShowing() from within it.
    _onComplete = std::move(onComplete);
    OnShowRequested.Raise(kind);
}

}  // namespace quenvald
