#pragma once

#include "progression/catalog/ability_data.h"

namespace quenvald {

class Hero;

// Rage: an attack bonus that follows the share of hit points lost, and shows as flames around the hero.
class BezerkAbilityData final : public AbilityData {
public:
    // The share of the attack that is added when all hit points are lost.
    float ratio = 0;

    bool ReapplyAbilityOverride() const override { return true; }
    void Read(RecordReader& in) override;

private:
    void OnApplied(BaseGameContext& context) const override;
};

// For good. The rage follows at once, so that the attack in force is always the calm attack and the rage of the hit
// points now, which is all that a resumed run needs to arrive at the same attack.
void RaiseAttack(Hero& hero, int gain);

}  // namespace quenvald
