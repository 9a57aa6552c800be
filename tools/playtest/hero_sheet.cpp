/*
 * Prints the state of the current run as one line of text, for comparing two moments of it as
 * strings. It finds the run's context in the scene, writes the fixed stats first and then appends
 * what was acquired, and it changes nothing.
 */
#include "playtest/hero_sheet.h"

#include <fmt/format.h>

#include "platform/scene/world.h"
#include "playtest/tester.h"
#include "progression/catalog/ability_data.h"
#include "run/context/base_game_context.h"
#include "run/hero/hero.h"
#include "run/stats/hero_stats.h"

namespace quenvald {

std::string HeroSheet() {
    const BaseGameContext* run = FindComponent<BaseGameContext>();
    if (!run || !run->heroStats || !run->hero) throw PlayError("there is no run");
    const HeroStats& s = *run->heroStats;
    // Fractions are rounded, so smaller differences do not show: speeds of 1.2341 and 1.2344 both
    // print as 1.234.
    std::string text = fmt::format(
        "stage {} hp {}/{}/{} attack {}/{} speed {:.3f} bullets {} defense {:.3f} crit {:.3f} {:.3f} dodge {:.3f} "
        "pierce {} coins {} x{:.3f} revives {} pool {} seconds {} size {:.2f} objects {}",
        s.stageIndex, s.hp, s.maxHp, s.baseHp, s.attackPower, s.baseAttackPower, s.attackSpeed, s.bulletCount,
        s.defense, s.criticalHitChance, s.criticalHitDamage, s.dodgeChance, s.hasPierce, s.softCurrency,
        s.softCurrencyMultiplier, s.reviveCount, s.currentAbilityPoolIndex, s.sessionTime,
        run->hero->Object().LocalScale().x, run->hero->Object().ChildCount());
    // Abilities, and rewards after them, come in the order their containers hold them; the same
    // entries in another order give a different line.
    for (const auto& [ability, count] : s.acquiredAbilities) {
        text += fmt::format(" {} x{}", ability->id, count);
    }
    for (const RewardInfo& reward : s.rewards) {
        text += fmt::format(" {} x{}", reward.rewardId, reward.quantity);
    }
    return text;
}

}  // namespace quenvald
