#pragma once

#include "platform/core/math.h"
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

    // How one of its clips carries the number up from its object.
    struct Flight {
        float rise = 0;
        float largestScale = 1;
    };

    Animator* textAnimator = nullptr;
    TextField* damageText = nullptr;
    Flight hitFlight;
    Flight criticalHitFlight;

    // A second after it was switched on.
    Signal<EnemyDamageText&> OnComplete;

    void ShowDamage(int damage) { Show(damage, HitClip, hitFlight); }
    void ShowCriticalDamage(int damage) { Show(damage, CriticalHitClip, criticalHitFlight); }

    // The room around its object that the number now shown takes on its way, on the plane of the arena.
    Rect Reach() const;

    void Enabled() override;

private:
    void Show(int damage, Symbol clip, Flight flight);
    Routine CompleteLater();

    Flight _flight;
};

}  // namespace quenvald
