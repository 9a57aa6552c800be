/*
 * Turns the hero's signals into what the player sees of their health. A change in hit points moves
 * the meter, its trailing twin and the number, while healing, the killable signal and each showing
 * weigh up the near-death warning afresh. That warning stays on until one of these finds the
 * danger gone or the hero dies.
 */
#include "run/hud/hp_bar_controller.h"

#include "framework/widgets/ui_image_fade.h"
#include "framework/widgets/ui_scale_bounce_animation.h"
#include "platform/animation/animator.h"
#include "platform/text/label.h"
#include "platform/ui/ui_tweens.h"
#include "run/hero/hero.h"
#include "run/stats/hero_stats.h"

namespace quenvald {

void HpBarController::OnInitialized() {
    hero->OnHpChanged.Subscribe(*this, &HpBarController::OnHpChanged);
    hero->OnHealed.Subscribe(*this, &HpBarController::OnHealed);
    hero->OnKillable.Subscribe(*this, &HpBarController::CheckNearDeath);
    hero->OnDead.Subscribe(*this, &HpBarController::EndWarning);
    hero->OnDamaged.Subscribe(*damagedOverlay, &UIImageFade::DoImageFade);
    OnHpChanged();
}

void HpBarController::OnShow(const std::any& /*param*/) {
    damagedOverlay->fadingImage->Object().SetActive(false);
    // A resumed run, or a stage whose enemies hit harder, may begin in danger.
    CheckNearDeath();
}

void HpBarController::OnHpChanged() {
    Object().SetActive(true);
    const HeroStats& sheet = *hero->stats;
    // The filled share of the meter: 30 of 120 hit points give 0.25.
    const float share = InverseLerp(0, static_cast<float>(sheet.maxHp), static_cast<float>(sheet.hp));
    hpMeter->fillAmount = share;
    // A second hit may come while the trailing meter still waits or moves. Without this, the older
    // tween would go on pulling it towards an outdated share.
    KillTweens(*delayedMeter);
    TweenFillAmount(*delayedMeter, share, meterDuration).SetDelay(meterDelay);
    hpText->SetNumber(sheet.hp);
    (sheet.hp < sheet.maxHp ? onHpLow : onHpMax).Raise();
}

void HpBarController::OnHealed() {
    animator->Play("Heal");
    CheckNearDeath();
}

void HpBarController::CheckNearDeath() {
    // The killing blow is reported after the death, when a warning would come too late.
    if (hero->IsDown() || !hero->NextHitWillKill()) return EndWarning();

    heartBounceAnimation->SetEnabled(true);
    injuredOverlay->DoImageFade();
}

void HpBarController::EndWarning() {
    heartBounceAnimation->SetEnabled(false);
    injuredOverlay->fadingImage->Object().SetActive(false);
}

}  // namespace quenvald
