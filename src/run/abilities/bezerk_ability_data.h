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

// The attack without the rage. Lasting boosts start from this, so what they add does not depend on how hurt the hero
// happened to be, and a resumed run arrives at the same attack.
int CalmAttack(const Hero& hero);
// For good. The rage follows.
void RaiseAttack(Hero& hero, int gain);

}  // namespace quenvald
