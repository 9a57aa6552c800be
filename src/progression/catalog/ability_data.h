#pragma once

#include <string>
#include <vector>

#include "platform/graphics/sprite.h"
#include "progression/catalog/identified_asset.h"

namespace quenvald {

class BaseGameContext;
class BulletAbilityBaseData;

// Something that changes the hero or its bullets for the rest of a run. The record is shared by all runs, so whatever
// an ability must remember lives in the run that it is handed.
class AbilityData : public IdentifiedAsset {
public:
    // When it acts: only when acquired (Instant, StatMod, Persistant), also at each volley, or on each bullet.
    enum class AbilityType { None = -1, Instant, StatMod, PlayerShoot, Persistant, Bullet };

    Sprite sprite;
    std::string title;
    std::string description;
    // How often one run may acquire it; without limit when negative.
    int count = -1;
    AbilityType type = AbilityType::None;

    // The flag is true for a fresh pick. Without it, as on a resume, only an ability that insists is applied.
    void Apply(BaseGameContext& context, bool reapplyLogicOnFreshSession) const;
    // After each volley, for the type PlayerShoot.
    virtual void Activate(BaseGameContext& context) const { OnActivated(context); }
    virtual bool ReapplyAbilityOverride() const { return false; }
    // Asked on every hit of every bullet, where a dynamic cast would compare the names of types.
    virtual const BulletAbilityBaseData* AsBulletAbility() const { return nullptr; }

    void Read(RecordReader& in) override;

protected:
    virtual void OnApplied(BaseGameContext& /*context*/) const {}
    virtual void OnActivated(BaseGameContext& /*context*/) const {}
};

// The abilities from which one slot of a choice is filled.
class AbilityCategoryData final : public DataAsset {
public:
    std::string title;
    std::vector<const AbilityData*> abilityDataList;

    void Read(RecordReader& in) override;
};

// The categories of one choice, a slot each. Pools take turns.
struct AbilityPoolData {
    static constexpr int MaxCategories = 3;

    std::vector<const AbilityCategoryData*> abilityCategoryDataList;

    void Read(RecordReader& in);
};

}  // namespace quenvald
