/*
 * Plays the fly-in as one routine with separate tweens for the backer and each icon. Play tints
 * and fades in the backer, launches the icons one after another towards the matching counter,
 * waits for the backer to fade out and then hides the view. A new start stops the old routine and
 * kills the tweens that it is about to replace. The tweens are all unscaled, so a stopped game
 * clock does not hold them up.
 */
#include "progression/views/currency_animation_controller.h"

#include "framework/catalog/database.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/database_config.h"
#include "progression/views/currency_controller.h"
#include "progression/views/currency_info_controller.h"

namespace quenvald {
namespace {

// How the bar's icon takes each landing.
constexpr Vec3 LandingPunch{0.25f};
constexpr float LandingSeconds = 0.2f;

}  // namespace

void CurrencyAnimationController::Construct(const Database& database, CurrencyController& currencyController) {
    _database = &database;
    _currencyController = &currencyController;
}

void CurrencyAnimationController::DisplayCurrencyAnimation(const CurrencyTypeData& currency) {
    Object().SetActive(true);
    // Otherwise an earlier Play would reach its Hide in the middle of the new burst.
    StopAllRoutines();
    StartRoutine(Play(&currency));
}

void CurrencyAnimationController::TestCoinAnimation() {
    DisplayCurrencyAnimation(*_database->Current().currencyConfigData.softCurrency);
}

void CurrencyAnimationController::TestGemAnimation() {
    DisplayCurrencyAnimation(*_database->Current().currencyConfigData.hardCurrency);
}

void CurrencyAnimationController::OnShow(const std::any& param) {
    // A param that does not hold Parameters makes any_cast throw. A null currency, the default,
    // starts no animation.
    if (const CurrencyTypeData* currency = std::any_cast<const Parameters&>(param).CurrencyTypeData) {
        DisplayCurrencyAnimation(*currency);
    }
}

Routine CurrencyAnimationController::Play(const CurrencyTypeData* currency) {
    // Every currency but the hard one flies to the soft counter in the soft colour and sound,
    // though with its own icon.
    const bool isHard = currency == _database->Current().currencyConfigData.hardCurrency;
    SceneObject& target =
        *(isHard ? _currencyController->hardCurrencyInfo : _currencyController->softCurrencyInfo)->icon;
    const Color tint = isHard ? hardCurrencyColor : softCurrencyColor;

    // A fade left from the last burst would fight the new one over the alpha.
    KillTweens(*backerImage);
    backerImage->color = tint.WithAlpha(0);
    TweenAlpha(*backerImage, tint.a, backerFadeDuration).SetUnscaled();

    float delay = 0;
    for (Image* image : images) {
        image->sprite = currency->icon;
        Launch(*image, delay, target, isHard ? hardCurrencyCollectedClip : currencyCollectedClip);
        delay += delayBetweenItems;
    }

    // Only this fade is waited for, not the landings, so it must end after the last of them. With
    // the default times it ends at 2 + 0.2 = 2.2 seconds. The 13th icon lands at 12 * 0.075 + 0.5
    // + 0.75 = 2.15, but a 14th would land at 2.225, after Hide.
    co_await TweenAlpha(*backerImage, 0, backerFadeDuration).SetDelay(backerFadeDelay).SetUnscaled();
    Hide();
}

void CurrencyAnimationController::Launch(Image& image, float delay, SceneObject& target, AudioClip sound) {
    SceneObject& object = image.Object();
    // An icon may still be in flight from an earlier burst, and that landing would switch it off
    // during this one.
    KillTweens(object);
    image.Transform().SetAnchoredPosition(Random::Cosmetic().InsideCircle(radius));
    object.SetActive(true);

    TweenScale(object, 1, scaleDuration).From(0.0f).SetDelay(delay).SetEase(ease).SetUnscaled();
    // With the default times the icon is full-sized after 0.2 seconds and sets off after 0.5, so
    // it rests for 0.3. The target's position is read once, here; a counter that moves later is
    // not followed.
    TweenPosition(object, target.Position(), moveDuration)
        .SetDelay(delay + delayBeforeMoving)
        .SetEase(ease)
        .SetUnscaled()
        .OnComplete([this, &object, &target, sound] {
            // Runs when the icon lands, so this view and the target must still exist by then.
            object.SetActive(false);
            audioSource->PlayOneShot(sound);
            PunchScale(target, LandingPunch, LandingSeconds, 1).SetUnscaled();
        });
}

}  // namespace quenvald
