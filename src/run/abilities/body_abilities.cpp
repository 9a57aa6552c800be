/*
 * Applies the abilities that heal the hero, raise the most hit points, or trade size against
 * attack and defense. Each Read loads the tuning values, and OnApplied turns them into changes on
 * the hero's stats. Growing and shrinking share one HeroSize component on the hero, so their
 * factors compound: 1.3 and then 0.7 leave 0.91 of the first size. HeroScaleReach runs on the
 * ability list alone and needs no hero.
 */
#include "run/abilities/body_abilities.h"

#include "framework/catalog/record_reader.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"
#include "progression/catalog/talent_data.h"
#include "progression/talents/talent_registry.h"
#include "run/abilities/bezerk_ability_data.h"
#include "run/abilities/doppleganger_ability_data.h"
#include "run/abilities/doppleganger_template.h"
#include "run/context/base_game_context.h"
#include "run/hero/hero.h"
#include "run/scene/fight_pictures.h"
#include "run/stats/hero_stats.h"

namespace quenvald {
namespace {

constexpr float ResizeSeconds = 1;

// Remembers the size that the hero is on its way to, so that changes in quick succession, as on a resume, compound.
class HeroSize final : public Component {
public:
    // During a resize the new factor builds on the size aimed at, not on the half-grown one: from
    // 50, two quick factors of 1.3 aim at 65 and then 84.5. The target must be worked out before
    // the kill, because it depends on whether the old tween is still running.
    void Multiply(float factor) {
        _target = (_resize.IsRunning() ? _target : Object().LocalScale()) * factor;
        PrewarmGrownHero(Object(), _target.x);
        _resize.Kill();
        _resize = TweenScale(Object(), _target, ResizeSeconds);
    }

private:
    Vec3 _target{1};
    Tween _resize;
};

}  // namespace

// Repeats multiply, so a factor of 1.3 that may be taken twice counts as 1.69. Abilities of other
// kinds keep the factor 1 and change nothing. Companions come in a second pass because their share
// applies to the finished reach of the hero: at a share of 0.5, a smallest size of 0.7 becomes
// 0.35, while the largest stays.
Vec2 HeroScaleReach(std::span<const AbilityData* const> abilities) {
    Vec2 reach(1);
    for (const AbilityData* ability : abilities) {
        float factor = 1;
        if (const auto* grows = dynamic_cast<const MaximizeAbilityData*>(ability)) factor = grows->scaleMultiplier;
        if (const auto* shrinks = dynamic_cast<const MinimizeAbilityData*>(ability)) factor = shrinks->scaleMultiplier;
        // One without a limit is counted once.
        const float whole = std::pow(factor, static_cast<float>(std::max(ability->count, 1)));
        reach = {std::min(reach.x, whole), std::max(reach.y, whole)};
    }
    // A companion is the hero's model at a share of the hero's size.
    for (const AbilityData* ability : abilities) {
        const auto* companion = dynamic_cast<const DopplegangerAbilityData*>(ability);
        if (companion && companion->doppleTemplate) {
            const float share = companion->doppleTemplate->scale;
            reach = {std::min(reach.x, reach.x * share), std::max(reach.y, reach.y * share)};
        }
    }
    return reach;
}

void HealAbilityData::Read(RecordReader& in) {
    AbilityData::Read(in);
    in.Field("maxHpFactor", maxHpFactor).Above(0);
    in.Field("healBoostTalentData", healBoostTalentData).Required();
}

void HealAbilityData::OnApplied(BaseGameContext& context) const {
    // The talent's boost is added to the share, not multiplied with it: 0.2 and a boost of 0.05
    // heal 50 of 200 base hit points. Raising maxHp does not enlarge this heal.
    const float share = maxHpFactor + context.talentRegistry->GetTalentBoost(*healBoostTalentData);
    context.hero->AddHp(RoundToInt(share * static_cast<float>(context.heroStats->baseHp)));
}

void MaxHpAbilityData::Read(RecordReader& in) {
    AbilityData::Read(in);
    in.Field("multiplier", multiplier).AtLeast(0);
}

void MaxHpAbilityData::OnApplied(BaseGameContext& context) const {
    HeroStats& stats = *context.heroStats;
    // The share is taken of the maximum now, so picks compound: at 0.2, 100 becomes 120 and then
    // 144. The gain is at least 1, even for a multiplier of 0.
    const int gain = std::max(RoundToInt(multiplier * static_cast<float>(stats.maxHp)), 1);
    stats.maxHp = SaturatingAdd(stats.maxHp, gain);
    context.hero->AddHp(gain);
}

void MaximizeAbilityData::Read(RecordReader& in) {
    AbilityData::Read(in);
    in.Field("attackPowerMultiplier", attackPowerMultiplier).AtLeast(1);
    in.Field("scaleMultiplier", scaleMultiplier).Above(0);
}

void MaximizeAbilityData::OnApplied(BaseGameContext& context) const {
    // The product is rounded first: 3 × 1.3 = 3.9 makes 4, which is 1 more.
    const int attack = context.heroStats->attackPower;
    const int grown = RoundToInt(attackPowerMultiplier * static_cast<float>(attack));
    // An attack of 1 at 1.3 rounds back to 1, so the floor still grants a point. RaiseAttack is
    // used instead of a plain write so that a running rage is worked out again.
    RaiseAttack(*context.hero, std::max(SaturatingSubtract(grown, attack), 1));
    context.hero->Object().FindOrAdd<HeroSize>().Multiply(scaleMultiplier);
}

void MinimizeAbilityData::Read(RecordReader& in) {
    AbilityData::Read(in);
    in.Field("damageTakenMultiplier", damageTakenMultiplier);
    in.Field("scaleMultiplier", scaleMultiplier).Above(0);
}

void MinimizeAbilityData::OnApplied(BaseGameContext& context) const {
    // Subtracted, not multiplied, so two picks at 0.5 take 1 off the defense.
    context.heroStats->defense -= damageTakenMultiplier;
    context.hero->Object().FindOrAdd<HeroSize>().Multiply(scaleMultiplier);
}

}  // namespace quenvald
