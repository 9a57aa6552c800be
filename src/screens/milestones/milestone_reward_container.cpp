/*
 * Fills one milestone row from catalog data and redraws it for each reward state. Construct has to
 * run before SetData, which reads the registry and localizer stored there. SetData and a tap on
 * the button both end in ChangeState, which picks the settings and the signal of the new state and
 * hands them to Redraw.
 */
#include "screens/milestones/milestone_reward_container.h"

#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "progression/catalog/milestone_data.h"

namespace quenvald {

void MilestoneRewardContainer::Created() {
    rewardButton->button->onClick.Subscribe(*this, [this] {
        // The row turns claimed before OnClaim is raised, so the button is already
        // non-interactable while the listener grants the rewards.
        ChangeState(MilestoneRewardState::Claimed);
        OnClaim.Raise(*this);
    });
}

void MilestoneRewardContainer::Construct(const ChapterRegistry& chapterRegistry, const LocalizationManager& localizer) {
    _chapterRegistry = &chapterRegistry;
    _localizer = &localizer;
}

void MilestoneRewardContainer::SetData(const MilestoneRewardsDataElement& data, int difficulty, int rewardIndex) {
    // Kept as a pointer, so the catalog element has to outlive the row's use of it.
    _data = &data;
    _difficulty = difficulty;
    _rewardIndex = rewardIndex;
    _stageIndex = _chapterRegistry->GetStageIndex(data.stage);

    // Indexes count from 0 but are shown from 1: stage index 4 reads as 5.
    text->SetText(_localizer->TranslateWithArgs(TextIDs::IDMilestoneObjective, _stageIndex + 1));
    chapterIndexText->SetText(std::to_string(data.chapterIndex + 1));
    ChangeState(_chapterRegistry->GetMilestoneRewardState(data.chapterIndex, difficulty, _stageIndex, rewardIndex));
}

void MilestoneRewardContainer::ChangeState(MilestoneRewardState state) {
    _state = state;
    rewardButton->button->SetInteractable(state == MilestoneRewardState::Unlocked);
    switch (state) {
        case MilestoneRewardState::Unlocked:
            return Redraw(unlockedSettings, onUnlocked);
        case MilestoneRewardState::Locked:
            return Redraw(lockedSettings, onLocked);
        case MilestoneRewardState::Claimed:
            return Redraw(claimedSettings, onClaimed);
    }
}

void MilestoneRewardContainer::Redraw(const SkinnableButtonSettings& settings, Signal<>& hook) {
    canvasGroup->alpha = settings.canvasGroupAlpha;
    chapterIndexBacker->color = settings.chapterBackColor;
    rewardButton->UpdateDisplay(settings);
    // Raised last, so a listener may adjust what the settings have just applied.
    hook.Raise();
}

}  // namespace quenvald
