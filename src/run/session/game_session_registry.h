#pragma once

#include <deque>
#include <vector>

#include "framework/save/i_registry.h"
#include "progression/profile/profiles.h"
#include "progression/rewards/reward_info.h"

namespace quenvald {

class BaseGameContext;
class Database;
class GameSessionProfile;
class HeroStats;
class PlayerProfile;
class RewardManager;

// Keeps the campaign run in the save, so that one cut short by closing the game goes on after the last stage won. The
// record is active from the end of a run's first stage, or from a revive in it, until the run is left through one of
// its screens. It also keeps
// the one thing of an endless floor that outlives it: the floor's loot, from when it is banked until it is granted.
class GameSessionRegistry final : public IRegistry {
public:
    GameSessionRegistry(PlayerProfile& profile, const Database& database);

    bool HasActiveSession() const;

    // Lays the saved run over a sheet that has just been initialised, and applies its abilities again.
    bool TryLoadSession(HeroStats& stats, BaseGameContext& context) const;

    // At the end of a stage.
    void CommitAllHeroStats(const HeroStats& stats);
    // After a pick, together with what a pick can change.
    void CommitAbilities(const HeroStats& stats);
    void CommitHp(const HeroStats& stats);
    // The revives used and the time played.
    void CommitCounters(const HeroStats& stats);
    // The run's result is final, or will be unless the hero is revived, and its screen is still up. If the game is
    // closed now, the next start only pays out.
    void CommitResult(const HeroStats& stats);
    // The hero is up again, and the run goes on after the last stage cleared. From the first stage too: the run is kept
    // from here on.
    void WithdrawResult(const HeroStats& stats);
    void EndSession();

    void OweEndlessLoot(const std::vector<RewardInfo>& loot);
    // It has been granted.
    void ForgetEndlessLoot();
    // Grants what a floor cut short by closing the game left owed, once.
    void PayEndlessLoot(RewardManager& rewards);

private:
    void CommitRun(const HeroStats& stats, int lastStageCleared);
    void ReapplyAbilities(HeroStats& stats, BaseGameContext& context) const;

    GameSessionProfile& _session;
    std::deque<RewardProfile>& _endlessRewards;
    const Database& _database;
};

}  // namespace quenvald
