#pragma once

#include <deque>
#include <utility>

#include "progression/profile/profiles.h"

namespace quenvald {

// A campaign run in progress, kept so that it can be resumed. Its members are the saved record's own fields under the
// names that the hero's stat sheet uses.
class GameSessionProfile final {
public:
    // The stage index of a run that cannot go on. The next start only grants its coins and loot, and ends it.
    static constexpr int NoStageToResume = -2;

    explicit GameSessionProfile(GameSessionSave_0_1& record) : content(record) {}

    void AddReward(RewardProfile reward) { rewardProfiles.push_back(std::move(reward)); }
    void AddAbility(AbilityProfile ability) { abilityProfiles.push_back(std::move(ability)); }
    void ClearRewards() { rewardProfiles.clear(); }
    void ClearAbilities() { abilityProfiles.clear(); }

    GameSessionSave_0_1& content;
    std::deque<RewardProfile>& rewardProfiles = content.rewards;
    std::deque<AbilityProfile>& abilityProfiles = content.abilities;

    bool& isActive = content.isActive;
    // The last stage cleared.
    int& stageIndex = content.stageIndex;
    int& hp = content.hp;
    int& baseHP = content.maxHp;
    // The attack that the run has built, without the rage: the hero's base attack and what the boosts have added to it.
    // What a boost took from the rage depends on how hurt the hero was then, which no replay of the picks can know.
    int& calmAttackPower = content.attackPower;
    float& baseAttackSpeed = content.attackSpeed;
    float& baseDefense = content.defense;
    int& baseBulletCount = content.bulletCount;
    bool& hasPierce = content.hasPierce;
    float& criticalHitChance = content.criticalHitChance;
    float& criticalHitDamage = content.criticalHitDamage;
    float& dodgeChance = content.dodgeChance;
    int& currentAbilityPoolIndex = content.currentAbilityPoolIndex;
    // The coins banked in this run.
    int& softCurrency = content.softCurrency;
    float& baseSoftCurrencyMultiplier = content.softCurrencyMultiplier;
    int& reviveCount = content.reviveCount;
    // In seconds.
    int& sessionTime = content.sessionTime;
};

}  // namespace quenvald
