/*
 * Plays a damage number's clip and reports through OnComplete one second after being enabled,
 * whatever the clip's length.
 */
#include "run/enemies/presentation/enemy_damage_text.h"

#include "platform/animation/animator.h"
#include "platform/text/text_field.h"

namespace quenvald {
namespace {

constexpr float LifeSeconds = 1;

}  // namespace

void EnemyDamageText::Enabled() {
    StartRoutine(CompleteLater());
}

void EnemyDamageText::Show(int damage, Symbol clip, Flight flight) {
    // Damage of 25 shows as -25. Saturation keeps the negation of the lowest int from overflowing.
    damageText->SetNumber(SaturatingSubtract(0, damage));
    textAnimator->Object().SetActive(true);
    textAnimator->Play(clip);
    _flight = flight;
}

Rect EnemyDamageText::Reach() const {
    const Vec2 half = damageText->Arranged().bounds.Size() * (_flight.largestScale / 2);
    return {-half, Vec2(half.x, _flight.rise + half.y)};
}

Routine EnemyDamageText::CompleteLater() {
    co_await Seconds(LifeSeconds);
    OnComplete.Raise(*this);
}

}  // namespace quenvald
