/*
 * Passes claim states and progress on to labels and signal listeners, and turns button presses
 * into requests. Each widget remembers only its last claim state, Unclaimable until one is set,
 * and judges a press by it. A press leaves that state as it is, so whoever handles the request
 * must call SetClaimState to move the widget on.
 */
#include "screens/daily_quests/daily_quest_widgets.h"

#include "platform/text/label.h"
#include "platform/ui/button.h"

namespace quenvald {

void DailyQuestItemController::Created() {
    claimButton->onClick.Subscribe(*this, &DailyQuestItemController::OnButtonClicked);
}

void DailyQuestItemController::OnButtonClicked() {
    if (_state == DailyQuestClaimState::Claimable) {
        OnClaim.Raise(*this);
    } else if (_state == DailyQuestClaimState::Unclaimable) {
        OnGoTo.Raise(*this);
    }
}

void DailyQuestItemController::SetDescription(std::string_view text) {
    descriptionText->SetText(text);
}

void DailyQuestItemController::SetProgress(int current, int target, float progress) {
    progressText->SetFormatted("{0}/{1}", current, target);
    OnProgressChanged.Raise(progress);
}

// The state is stored before listeners hear of it, so a press that follows is judged by the new
// one.
void DailyQuestItemController::SetClaimState(DailyQuestClaimState state) {
    _state = state;
    OnStateChanged.Raise(state);
}

void DailyQuestItemController::SetRewardQuantity(int quantity) {
    rewardQuantityText->SetText(std::to_string(quantity));
}

void DailyQuestRewardController::Created() {
    claimButton->onClick.Subscribe(*this, [this] {
        if (_state == DailyQuestClaimState::Claimable) OnClaim.Raise(*this);
    });
}

void DailyQuestRewardController::SetClaimState(DailyQuestClaimState state) {
    _state = state;
    OnClaimStateChanged.Raise(state);
}

void DailyQuestRewardController::SetQuantityGoal(int quantity) {
    quantityText->SetText(std::to_string(quantity));
}

}  // namespace quenvald
