#pragma once

#include "framework/save/i_registry.h"

namespace quenvald {

class BaseGameContext;
class Database;
class GameSessionProfile;
class HeroStats;
class PlayerProfile;

// Keeps the campaign run in the save, so that one cut short by closing the game goes on after the last stage won. The
// record is active from the end of a run's first stage, or from a revive in it, until the run is left through one of
// its screens.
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

private:
    void CommitRun(const HeroStats& stats, int lastStageCleared);
    void ReapplyAbilities(HeroStats& stats, BaseGameContext& context) const;

    GameSessionProfile& _session;
    const Database& _database;
};

}  // namespace quenvald
