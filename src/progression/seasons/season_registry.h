#pragma once

#include <vector>

#include "framework/save/i_registry.h"
#include "progression/profile/player_profile.h"
#include "progression/rewards/reward_info.h"
#include "progression/seasons/season_info.h"

namespace quenvald {

class Database;
class NetworkTimeManager;
class UnlockManager;

// The player's standing in the season: the points, the tiers claimed and the premium pass. It only keeps the books.
// Whoever claims a tier checks that it is reached, and grants its bundle.
class SeasonRegistry final : public IRegistry {
public:
    SeasonRegistry(PlayerProfile& playerProfile, const Database& database, const NetworkTimeManager& networkTimeManager,
                   const UnlockManager& unlockManager)
        : _season(playerProfile.seasonProfile),
          _database(database),
          _networkTimeManager(networkTimeManager),
          _unlockManager(unlockManager) {}

    Signal<> OnPremiumPassGranted;
    Signal<> OnSeasonJoined;
    Signal<> OnProgressAdded;

    ISeasonProfile& SeasonProfile() const { return _season; }
    // Without server time this goes by the last one received, or else by the device's.
    SeasonInfo GetSeasonInfo() const;
    bool IsSeasonUnlocked() const;

    // Starts over with no points and no claims, and notes the time.
    void JoinSeason(int seasonId);
    // Whether the time is earlier than when the player joined their season: an old answer of the server's, not a
    // sign of another calendar. False for a save that never noted it.
    bool IsBeforeJoining(DateTime time) const;
    void JoinCurrentSeason();
    void JoinNextSeason();

    // Whether the season's currency, granted now, would become points. Ask at the moment of charging for a skip.
    bool CanCountPoints() const;
    void AddProgress(int quantity);
    // 0 also when no tier is reached.
    int GetReachedTierIndex() const;
    int GetReachedTierCount() const;

    bool IsClaimed(int tierIndex, bool isPremium) const;
    bool CanClaimAnyReward() const;
    // Throws std::invalid_argument for a reward that is claimed already.
    void ClaimReward(int tierIndex, bool isPremium);

    // Kept until the player has seen it, which is told by ForgetUnseenEnd. Record it in the same change as the payment.
    void RecordUnseenEnd(int seasonId, const std::vector<RewardInfo>& rewards,
                         const std::vector<RewardInfo>& premiumRewards);
    void ForgetUnseenEnd();

    // For the running season or, during the cooldown, for the next.
    void GrantPremiumPass();
    bool HasPremium() const;
    bool HasNextPremium() const;

private:
    const SeasonConfigData& Config() const;

    quenvald::SeasonProfile& _season;
    const Database& _database;
    const NetworkTimeManager& _networkTimeManager;
    const UnlockManager& _unlockManager;
};

}  // namespace quenvald
