/*
 * Declares the row that shows one milestone and reports the player's actions on it through
 * signals. The row grants nothing itself: its owner feeds it with Construct and SetData, then
 * listens for a claim or a tooltip request and reads the row's indexes back through the getters.
 */
#pragma once

#include "progression/chapters/chapter_registry.h"
#include "screens/shop/skinnable_reward_button.h"

namespace quenvald {

class CanvasGroup;
class LocalizationManager;

// One milestone in the list: its tower, the stage to clear, its chest and the button that claims it.
class MilestoneRewardContainer final : public Component {
public:
    Signal<const MilestoneRewardContainer&, const RectTransform&> OnDisplayContents;
    Signal<> OnHideContents;
    // Raised when the row already shows as claimed; the listener has to grant the rewards and
    // record the claim.
    Signal<const MilestoneRewardContainer&> OnClaim;

    // For the layout: each is raised when the row is drawn in that state.
    Signal<> onLocked;
    Signal<> onUnlocked;
    Signal<> onClaimed;

    SkinnableRewardButton* rewardButton = nullptr;
    Label* text = nullptr;
    Label* chapterIndexText = nullptr;
    RectTransform* chestButtonRect = nullptr;
    Image* chapterIndexBacker = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    SkinnableButtonSettings lockedSettings;
    SkinnableButtonSettings unlockedSettings;
    SkinnableButtonSettings claimedSettings;

    void Construct(const ChapterRegistry& chapterRegistry, const LocalizationManager& localizer);
    void SetData(const MilestoneRewardsDataElement& data, int difficulty, int rewardIndex);
    // Changes the display and the stored state, but does not write to the registry.
    void ChangeState(MilestoneRewardState state);

    void DisplayTooltip() { OnDisplayContents.Raise(*this, *chestButtonRect); }
    void HideTooltip() { OnHideContents.Raise(); }

    MilestoneRewardState State() const { return _state; }
    // Valid only once SetData has run, since the pointer is null until then.
    const MilestoneRewardsDataElement& Data() const { return *_data; }
    int DifficultyIndex() const { return _difficulty; }
    int StageIndex() const { return _stageIndex; }
    // The reward's place among those of its chapter, from 0, and not its place in the list.
    int RewardIndex() const { return _rewardIndex; }

    void Created() override;

private:
    void Redraw(const SkinnableButtonSettings& settings, Signal<>& hook);

    const ChapterRegistry* _chapterRegistry = nullptr;
    const LocalizationManager* _localizer = nullptr;
    const MilestoneRewardsDataElement* _data = nullptr;
    MilestoneRewardState _state = MilestoneRewardState::Locked;
    int _difficulty = 0;
    int _stageIndex = 0;
    int _rewardIndex = 0;
};

}  // namespace quenvald
