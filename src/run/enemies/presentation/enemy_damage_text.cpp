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

void EnemyDamageText::Show(int damage, Symbol clip) {
    damageText->SetNumber(SaturatingSubtract(0, damage));
    textAnimator->Object().SetActive(true);
    textAnimator->Play(clip);
}

Routine EnemyDamageText::CompleteLater() {
    co_await Seconds(LifeSeconds);
    OnComplete.Raise(*this);
}

}  // namespace quenvald
