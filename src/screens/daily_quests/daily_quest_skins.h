#pragma once

#include <optional>

#include "screens/daily_quests/daily_quest_widgets.h"
#include "screens/shop/skinnable_reward_button.h"

namespace quenvald {

class BundleData;
class BundleTooltipController;
class UiParticles;

// The look of an objective's row in each of its states.
class DailyQuestItemSkinController final : public Component {
public:
    SkinnableRewardButton* rewardButton = nullptr;
    Image* progressImage = nullptr;
    SkinnableButtonSettings gotoButtonSettings;
    SkinnableButtonSettings claimButtonSettings;
    SkinnableButtonSettings claimedButtonSettings;
    SceneObject* unclaimedXpIcon = nullptr;
    SceneObject* claimedXpIcon = nullptr;
    // Shown while the objective can be claimed.
    SceneObject* highlight = nullptr;

    void ShowState(DailyQuestClaimState state);
    void ShowProgress(float progress);
};

// The look of a chest in each of its states. One that cannot be claimed tells what it holds while it is pressed.
class DailyQuestRewardSkinController final : public UiComponent {
public:
    SceneObject* xpText = nullptr;
    SceneObject* chestClosed = nullptr;
    SceneObject* chestOpened = nullptr;
    SceneObject* checkMark = nullptr;
    SceneObject* collectFlag = nullptr;
    Image* nodeImage = nullptr;
    Color unclaimableColor = White;
    Color claimableColor = White;
    BundleTooltipController* tooltip = nullptr;
    const BundleData* contents = nullptr;

    void ShowState(DailyQuestClaimState state);
    void OnPress();
    void OnRelease();

private:
    DailyQuestClaimState _state = DailyQuestClaimState::Unclaimable;
};

// The day's points and their bar. It celebrates the points that are gained while it is shown.
class DailyQuestSkinController final : public Component {
public:
    // For the sound.
    Signal<> onPointsGained;

    Label* currentXpText = nullptr;
    RectTransform* xpIconRect = nullptr;
    float iconPopScale = 1.5f;
    Image* fillImage = nullptr;
    float fillDuration = 0.2f;
    UiParticles* progressFx = nullptr;

    void ShowProgress(const ProgressUpdateInfo& progress);

    void Disabled() override { _lastUpdate.reset(); }

private:
    std::optional<int> _lastUpdate;
};

}  // namespace quenvald
