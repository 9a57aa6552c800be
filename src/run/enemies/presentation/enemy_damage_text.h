#pragma once

#include "platform/core/signal.h"
#include "platform/core/symbol.h"
#include "platform/scene/component.h"

namespace quenvald {

class Animator;
class TextField;

// One pooled number that jumps off an enemy and fades.
class EnemyDamageText final : public Component {
public:
    static inline const Symbol HitClip{"EnemyDamageText_Hit"};
    static inline const Symbol CriticalHitClip{"EnemyDamageText_CriticalHit"};

    Animator* textAnimator = nullptr;
    TextField* damageText = nullptr;

    // A second after it was switched on.
    Signal<EnemyDamageText&> OnComplete;

    void ShowDamage(int damage) { Show(damage, HitClip); }
    void ShowCriticalDamage(int damage) { Show(damage, CriticalHitClip); }

    void Enabled() override;

private:
    void Show(int damage, Symbol clip);
    Routine CompleteLater();
};

}  // namespace quenvald
