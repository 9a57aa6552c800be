#include "run/session/game_session_registry.h"

#include "framework/catalog/database.h"
#include "platform/core/log.h"
#include "progression/catalog/ability_data.h"
#include "progression/catalog/database_config.h"
#include "progression/profile/player_profile.h"
#include "run/context/base_game_context.h"
#include "run/hero/hero.h"
#include "run/stats/hero_stats.h"

namespace quenvald {

GameSessionRegistry::GameSessionRegistry(PlayerProfile& profile, const Database& database)
    : _session(profile.gameSessionProfile), _database(database) {}

bool GameSessionRegistry::HasActiveSession() const {
    return _session.isActive;
}

bool GameSessionRegistry::TryLoadSession(HeroStats& stats, BaseGameContext& context) const {
    if (!_session.isActive) {
        stats.stageIndex = -1;
        return false;
    }

    // The abilities come first: the saved hit points and defense already hold what they did. The critical-hit values
    // are not saved, and come out of the gear, the talents and these.
    ReapplyAbilities(stats, context);
    // The saved attack holds what the boosts took from the rage, which the replay cannot know. The hero is unhurt until
    // the hit points are restored below, so the rage adds nothing yet. A save from an older build holds only the base
    // attack there, and then the replayed boosts stand.
    stats.attackPower = std::max(stats.attackPower, _session.calmAttackPower);

    stats.stageIndex = _session.stageIndex;
    stats.baseHp = _session.baseHP;
    stats.baseAttackSpeed = _session.baseAttackSpeed;
    stats.baseBulletCount = _session.baseBulletCount;
    stats.baseSoftCurrencyMultiplier = _session.baseSoftCurrencyMultiplier;
    stats.defense = _session.baseDefense;
    stats.hasPierce = _session.hasPierce;
    stats.dodgeChance = _session.dodgeChance;
    stats.currentAbilityPoolIndex = _session.currentAbilityPoolIndex;
    stats.softCurrency = _session.softCurrency;
    stats.reviveCount = _session.reviveCount;
    stats.sessionTime = _session.sessionTime;
    for (const RewardProfile& reward : _session.rewardProfiles) {
        stats.AddReward({reward.rewardId, reward.quantity});
    }
    // Through the hero, so that the abilities that follow its wounds hear of them.
    context.hero->AddHp(std::max(_session.hp, 1) - stats.hp);
    return true;
}

void GameSessionRegistry::ReapplyAbilities(HeroStats& stats, BaseGameContext& context) const {
    for (const AbilityProfile& saved : _session.abilityProfiles) {
        const AbilityData* ability = _database.Current().GetAbilityDataById(saved.abilityId);
        if (!ability) {
            Log::Warning("Trying to load a null ability!");
            continue;
        }
        // The saved count includes the gear's, which the sheet already holds.
        for (int held = stats.GetAbilityCount(*ability); held < saved.count; ++held) {
            ability->Apply(context, ability->type == AbilityData::AbilityType::StatMod);
            stats.AddAbility(*ability);
        }
    }
}

void GameSessionRegistry::CommitAllHeroStats(const HeroStats& stats) {
    CommitRun(stats, stats.stageIndex);
}

void GameSessionRegistry::CommitRun(const HeroStats& stats, int lastStageCleared) {
    _session.isActive = true;
    _session.stageIndex = lastStageCleared;
    _session.baseHP = stats.baseHp;
    _session.baseAttackSpeed = stats.baseAttackSpeed;
    _session.baseBulletCount = stats.baseBulletCount;
    _session.baseSoftCurrencyMultiplier = stats.baseSoftCurrencyMultiplier;
    _session.softCurrency = stats.softCurrency;
    _session.ClearRewards();
    for (const RewardInfo& reward : stats.rewards) {
        _session.AddReward({reward.rewardId, reward.quantity});
    }
    CommitHp(stats);
    CommitCounters(stats);
    CommitAbilities(stats);
}

void GameSessionRegistry::CommitAbilities(const HeroStats& stats) {
    _session.ClearAbilities();
    for (const auto& [ability, count] : stats.acquiredAbilities) {
        _session.AddAbility({ability->id, count});
    }
    _session.calmAttackPower = CalmAttack(stats);
    _session.baseDefense = stats.defense;
    _session.hasPierce = stats.hasPierce;
    _session.dodgeChance = stats.dodgeChance;
    _session.currentAbilityPoolIndex = stats.currentAbilityPoolIndex;
    OnChanged.Raise();
}

void GameSessionRegistry::CommitHp(const HeroStats& stats) {
    _session.hp = stats.hp;
    OnChanged.Raise();
}

void GameSessionRegistry::CommitCounters(const HeroStats& stats) {
    _session.reviveCount = stats.reviveCount;
    _session.sessionTime = stats.sessionTime;
    OnChanged.Raise();
}

void GameSessionRegistry::CommitResult(const HeroStats& stats) {
    _session.stageIndex = GameSessionProfile::NoStageToResume;
    _session.softCurrency = stats.softCurrency;
    OnChanged.Raise();
}

// The stage in play is the one after the last stage cleared.
void GameSessionRegistry::WithdrawResult(const HeroStats& stats) {
    // A revive in a run's first stage, bought or watched for, keeps the run from now on, as the end of a stage would.
    if (!_session.isActive) {
        CommitRun(stats, stats.stageIndex - 1);
        return;
    }
    _session.stageIndex = stats.stageIndex - 1;
    OnChanged.Raise();
}

void GameSessionRegistry::EndSession() {
    _session.isActive = false;
    _session.ClearRewards();
    _session.ClearAbilities();
    OnChanged.Raise();
}

}  // namespace quenvald
