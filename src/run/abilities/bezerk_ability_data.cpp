#include "run/abilities/bezerk_ability_data.h"

#include "framework/catalog/record_reader.h"
#include "run/abilities/ability_looks.h"
#include "run/context/base_game_context.h"
#include "run/hero/hero.h"
#include "run/stats/hero_stats.h"

namespace quenvald {
namespace {

// One run's rage. It sits on the hero.
class Rage final : public Component {
public:
    Rage(Hero& hero, float ratio) : _hero(hero), _ratio(ratio) {}

    // With the share of hit points lost, and 0 for a hero who is down.
    Signal<float> onFuryChanged;

    // Whether the hero was hurt or healed, the bonus is taken off and worked out again from the hit points now.
    void Refresh() {
        HeroStats& stats = *_hero.stats;
        const int calm = CalmAttack(stats);
        const float lost = 1 - static_cast<float>(stats.hp) / static_cast<float>(stats.maxHp);
        stats.attackPower = SaturatingAdd(calm, TruncateToInt(_ratio * lost * static_cast<float>(calm)));
        stats.rageBonus = stats.attackPower - calm;
        onFuryChanged.Raise(_hero.IsDown() ? 0 : lost);
    }

private:
    Hero& _hero;
    float _ratio;
};

}  // namespace

void BezerkAbilityData::Read(RecordReader& in) {
    AbilityData::Read(in);
    in.Field("ratio", ratio).AtLeast(0);
}

void BezerkAbilityData::OnApplied(BaseGameContext& context) const {
    Hero& hero = *context.hero;
    if (hero.Object().Find<Rage>()) return;

    Rage& rage = hero.Object().Add<Rage>(hero, ratio);
    AddRageFlames(hero.Object(), rage.onFuryChanged);
    hero.OnDamaged.Subscribe(rage, &Rage::Refresh);
    hero.OnHealed.Subscribe(rage, &Rage::Refresh);
    rage.Refresh();
}

void RaiseAttack(Hero& hero, int gain) {
    hero.stats->attackPower = SaturatingAdd(hero.stats->attackPower, gain);
    if (Rage* rage = hero.Object().Find<Rage>()) rage->Refresh();
}

}  // namespace quenvald
