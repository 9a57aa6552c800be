/*
 * Plays the celebration as one routine: reset and fade in, reveal the meter, count the copies
 * down, then flash white and clear to the new rarity. Signals go out along the way so that effects
 * can keep time with it without the sequence knowing them. The same objects serve every showing,
 * so the opening reset has to undo whatever the last one left behind.
 */
#include "screens/gear_celebration/gear_celebration_sequence.h"

#include "framework/localization/localization_manager.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_tweens.h"
#include "progression/catalog/gear_data.h"

namespace quenvald {
namespace {

constexpr char QuantityFormat[] = "{0}/{1}";
constexpr float ContinueHintSeconds = 0.125f;

}  // namespace

// The merge is taken by value because the routine reads it again after its waits, when the
// caller's copy may be gone.
Routine GearCelebrationSequence::Celebration(Merge merge, const LocalizationManager* localizer) {
    SetTheStage(merge, *localizer);
    onBegin.Raise(merge);
    co_await TweenAlpha(*canvasGroup, 1, canvasFadeInDuration);

    quantityText->SetFormatted(QuantityFormat, merge.count, merge.required);
    co_await RevealMeter();
    co_await CountDown(merge.count, merge.required);

    TurnWhite(merge, *localizer);
    onFlash.Raise(merge.newRarity->color);
    co_await ClearTo(merge.newRarity->color);

    // Not awaited: the button works at once, while the hint is still growing.
    TweenScale(*tapToContinueText, 1, ContinueHintSeconds).SetEase(meterScaleEase);
    continueButton->SetInteractable(true);
}

void GearCelebrationSequence::SetTheStage(const Merge& merge, const LocalizationManager& localizer) {
    continueButton->SetInteractable(false);
    canvasGroup->alpha = 0;
    // A hint tween left from an earlier showing would go on scaling the hint up from the 0 set
    // next.
    KillTweens(*tapToContinueText);
    tapToContinueText->SetLocalScale(0);
    meter->Object().SetLocalScale(0);
    meter->fillAmount = 1;
    gearGlow->color = White.WithAlpha(0);
    quantityText->SetAlpha(0);

    itemNameText->SetText(localizer.GetTranslation(merge.title));
    itemNameText->color = rarityBacker->color = merge.oldRarity->color;
    rarityText->SetText(localizer.GetTranslation(merge.oldRarity->title));
    rarityText->SetAlpha(1);
    rarityFrame->sprite = merge.oldRarity->gearFrame;
    gearIcon->sprite = merge.before->icon;
}

Routine GearCelebrationSequence::RevealMeter() {
    quantityText->SetAlpha(1);
    // The delay is spent twice, before the meter grows and again after it. With 0.35 and a growth
    // of 0.2 seconds, the reveal takes 0.9.
    co_await TweenScale(meter->Object(), 1, meterScaleDuration).SetEase(meterScaleEase).SetDelay(meterVisibleDelay);

    PlaySound(meterRevealAudio);
    // By now the meter is at full size, so the name and the old colour can change beneath it.
    rarityText->SetAlpha(0);
    rarityBacker->color = rarityBackerDefaultColor;
    co_await Seconds(meterVisibleDelay);
}

// With 4 copies and 3 required, the text goes 3/3, 2/3, 1/3 and the fill 0.67, 0.33, 0. When
// nothing is required the loop does not run, so there is no division by zero.
Routine GearCelebrationSequence::CountDown(int count, int required) {
    for (int merged = 1; merged <= required; ++merged) {
        // Raised before the wait with the step's full length, so that a copy sent now lands as the
        // meter stops.
        onCopyDue.Raise(delayBetweenSteps + meterCountdownDuration);
        const float fill = 1 - static_cast<float>(merged) / static_cast<float>(required);
        co_await TweenFillAmount(*meter, fill, meterCountdownDuration)
            .SetEase(meterCountdownEase)
            .SetDelay(delayBetweenSteps);

        quantityText->SetFormatted(QuantityFormat, count - merged, required);
        // The glow and the jump are not awaited and play into the next step. They should stay
        // shorter than a step, or two of them would overlap.
        TweenAlpha(*gearGlow, 0, meterCountdownDuration).From(1.0f);
        TweenScale(*gearContainer, 1, meterCountdownDuration).From(gearScale).SetEase(meterCountdownEase);
        PlaySound(meterStepAudio);
        onCopyMerged.Raise();
    }
}

void GearCelebrationSequence::TurnWhite(const Merge& merge, const LocalizationManager& localizer) {
    // The last copy's glow is still fading here and would pull the alpha down from the white set
    // below.
    KillTweens(*gearGlow);
    PlaySound(upgradeCompleteAudio);
    quantityText->SetAlpha(0);
    rarityText->SetAlpha(0);
    rarityFrame->effectFactor = gearIcon->effectFactor = 1;
    rarityBacker->color = itemNameText->color = gearGlow->color = White;

    // Unseen, under the white.
    rarityFrame->sprite = merge.newRarity->gearFrame;
    gearIcon->sprite = merge.after->icon;
    rarityText->SetText(localizer.GetTranslation(merge.newRarity->title));
}

// All parts start together after the delay, so the white holds for 0.375 seconds and clears in
// 0.5, which makes 0.875 by default. The sequence is returned for the caller to await.
Tween GearCelebrationSequence::ClearTo(Color rarityColor) {
    const Sequence flash = StartSequence(*this);
    for (const Tween& part : {
             TweenField(*rarityFrame, rarityFrame->effectFactor, 0, flashDuration),
             TweenField(*gearIcon, gearIcon->effectFactor, 0, flashDuration),
             TweenColor(*rarityBacker, rarityColor, flashDuration),
             TweenAlpha(*rarityText, 1, flashDuration),
             TweenColor(*itemNameText, rarityColor, flashDuration),
             TweenAlpha(*gearGlow, 0, flashDuration),
         }) {
        flash.Insert(flashDelay, part.SetEase(flashEase));
    }
    return flash;
}

}  // namespace quenvald
