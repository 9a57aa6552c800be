#pragma once

#include <vector>

#include "platform/core/ordered_map.h"
#include "platform/scene/component.h"
#include "progression/rewards/reward_info.h"

namespace quenvald {

class AbilityData;

// The hero's sheet for one run. The base values are what level, gear and talents give; the others are in force, and are
// what abilities change.
class HeroStats final : public Component {
public:
    int hp = 0;
    // The loot banked so far.
    std::vector<RewardInfo> rewards;
    int reviveCount = 0;
    // How often each was taken, those of the gear included, in the order in which they were first taken.
    OrderedMap<const AbilityData*, int> acquiredAbilities;
    int currentAbilityPoolIndex = 0;
    int stageIndex = -1;
    // In seconds, as of the last time that the session timer paused.
    int sessionTime = 0;
    float dodgeChance = 0;
    bool hasPierce = false;
    // The coins banked so far.
    int softCurrency = 0;

    int maxHp = 0;
    int attackPower = 0;
    // What the berserk ability's rage adds to the attack in force. It is worked out again with every change of hit
    // points.
    int rageBonus = 0;
    // Volleys a second.
    float attackSpeed = 0;
    // The share of damage that is taken off.
    float defense = 0;
    float criticalHitChance = 0;
    // The share of its damage that a critical hit adds.
    float criticalHitDamage = 0;
    int bulletCount = 1;
    float softCurrencyMultiplier = 1;

    int baseHp = 0;
    int baseAttackPower = 0;
    float baseAttackSpeed = 0;
    int baseBulletCount = 1;
    float baseDefense = 0;
    float baseSoftCurrencyMultiplier = 1;

    void AddReward(RewardInfo reward) { rewards.push_back(std::move(reward)); }
    int RewardCount() const { return static_cast<int>(rewards.size()); }

    void AddAbility(const AbilityData& ability) { ++acquiredAbilities[&ability]; }
    int GetAbilityCount(const AbilityData& ability) const;
    // Repeats count.
    int AcquiredAbilityCount() const;
    void ClearAllAbilities() { acquiredAbilities.Clear(); }
};

// The attack without the rage: what the rage is worked out from, and what a run keeps of its boosts. A boost taken
// while raging starts from the attack in force, so its share of the bonus stays in this for good.
int CalmAttack(const HeroStats& stats);

}  // namespace quenvald
