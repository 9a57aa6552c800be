#pragma once

#include "platform/core/math.h"
#include "progression/catalog/ability_data.h"

namespace quenvald {

class DopplegangerTemplate;

// Two companions who stand to either side of the hero and add a weaker bullet each to every volley.
class DopplegangerAbilityData final : public AbilityData {
public:
    // From the hero's muzzle to one companion's, and from the hero to that companion. The other's are mirrored.
    Vec3 bulletOffset{0};
    Vec3 dopplegangerOffset{0};
    float bulletAttackModifier = 0.2f;
    const DopplegangerTemplate* doppleTemplate = nullptr;
    // The hero's scale at which the bullet offset holds as written.
    float heroScaleOffset = 50;

    bool ReapplyAbilityOverride() const override { return true; }
    void Read(RecordReader& in) override;

private:
    void OnApplied(BaseGameContext& context) const override;
    void OnActivated(BaseGameContext& context) const override;
};

}  // namespace quenvald
