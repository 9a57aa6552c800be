/*
 * Turns claim states and progress into what the player sees on the quest rows, the chests and the
 * day's bar. The skins decide nothing about claims: signals bring them the state, and they switch
 * icons, colors and button looks to match. Two of them remember something between calls, the chest
 * its state for the next press and the bar its last points, to tell a gain from a redraw.
 */
#include "screens/daily_quests/daily_quest_skins.h"

#include "platform/effects/ui_particles.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"
#include "screens/tooltips/bundle_tooltip_controller.h"

namespace quenvald {
namespace {

using enum DailyQuestClaimState;

constexpr float IconPopDuration = 0.2f;

}  // namespace

void DailyQuestItemSkinController::ShowState(DailyQuestClaimState state) {
    // Claimed is settled on the next line, so the go-to look is left for a quest that is still
    // unfinished.
    const SkinnableButtonSettings& unclaimed = state == Claimable ? claimButtonSettings : gotoButtonSettings;
    rewardButton->UpdateDisplay(state == Claimed ? claimedButtonSettings : unclaimed);
    unclaimedXpIcon->SetActive(state != Claimed);
    claimedXpIcon->SetActive(state == Claimed);
    highlight->SetActive(state == Claimable);
}

void DailyQuestItemSkinController::ShowProgress(float progress) {
    progressImage->fillAmount = progress;
}

void DailyQuestRewardSkinController::ShowState(DailyQuestClaimState state) {
    // Kept for OnPress, which is not told the state.
    _state = state;
    xpText->SetActive(state == Unclaimable);
    checkMark->SetActive(state != Unclaimable);
    chestClosed->SetActive(state != Claimed);
    chestOpened->SetActive(state == Claimed);
    collectFlag->SetActive(state == Claimable);
    nodeImage->color = state == Unclaimable ? unclaimableColor : claimableColor;
}

void DailyQuestRewardSkinController::OnPress() {
    // A claimable chest shows no tooltip, as pressing it is how it gets claimed.
    if (_state != Claimable) tooltip->Show(*contents, Transform());
}

void DailyQuestRewardSkinController::OnRelease() {
    tooltip->Hide();
}

void DailyQuestSkinController::ShowProgress(const ProgressUpdateInfo& progress) {
    currentXpText->SetText(std::to_string(progress.Current));
    // A fill tween still running would overwrite the value set below.
    KillTweens(*fillImage);
    const std::optional<int> before = std::exchange(_lastUpdate, progress.Current);
    // The first update, an unchanged count and a fall, as on a new day, set the bar at once. Going
    // from 20 to 50 points is animated, while going from 50 to 0 is not.
    if (!before || progress.Current <= *before) {
        fillImage->fillAmount = progress.Percentage;
        return;
    }
    KillTweens(xpIconRect->Object());
    TweenScale(*xpIconRect, 1, IconPopDuration).From(iconPopScale);
    TweenFillAmount(*fillImage, progress.Percentage, fillDuration);
    progressFx->Play();
    onPointsGained.Raise();
}

}  // namespace quenvald
