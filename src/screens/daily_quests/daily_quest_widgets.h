#pragma once

#include <string_view>

#include "platform/core/signal.h"
#include "platform/scene/component.h"

namespace quenvald {

class Button;
class Label;

// In the order in which the quests are listed.
enum class DailyQuestClaimState { Claimable = 0, Unclaimable = 1, Claimed = 2 };

// The day's points against those of its last chest.
struct ProgressUpdateInfo {
    int Current = 0;
    int Total = 0;
    float Percentage = 0;
};

// One objective in the list. Its button claims it once it is done, and until then leads to where it can be done.
class DailyQuestItemController final : public Component {
public:
    Signal<DailyQuestItemController&> OnClaim;
    Signal<DailyQuestItemController&> OnGoTo;
    Signal<DailyQuestClaimState> OnStateChanged;
    Signal<float> OnProgressChanged;

    Label* descriptionText = nullptr;
    Label* rewardQuantityText = nullptr;
    Label* progressText = nullptr;
    Button* claimButton = nullptr;

    void SetDescription(std::string_view text);
    void SetProgress(int current, int target, float progress);
    void SetClaimState(DailyQuestClaimState state);
    void SetRewardQuantity(int quantity);

    void Created() override;

private:
    void OnButtonClicked();

    DailyQuestClaimState _state = DailyQuestClaimState::Unclaimable;
};

// One chest on the day's bar.
class DailyQuestRewardController final : public Component {
public:
    Signal<DailyQuestRewardController&> OnClaim;
    Signal<DailyQuestClaimState> OnClaimStateChanged;

    Button* claimButton = nullptr;
    Label* quantityText = nullptr;

    void SetClaimState(DailyQuestClaimState state);
    void SetQuantityGoal(int quantity);

    void Created() override;

private:
    DailyQuestClaimState _state = DailyQuestClaimState::Unclaimable;
};

}  // namespace quenvald
