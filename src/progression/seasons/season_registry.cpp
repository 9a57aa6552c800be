/*
 * Keeps the player's season record in the save: each change is written through _season first and
 * announced with OnChanged afterwards, so a listener finds the finished state. The current season
 * is not stored here but worked out from the network clock and the catalog at every question.
 * Reached tiers follow from the points alone, while claims are two lists of tier indices, one free
 * and one premium. The pass is a saved season number that is compared with the current one.
 */
#include "progression/seasons/season_registry.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "framework/catalog/database.h"
#include "framework/network_time/network_time_manager.h"
#include "framework/utilities/time_utils.h"
#include "platform/core/math.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/season_data.h"
#include "progression/catalog/unlock_data.h"
#include "progression/rewards/unlock_manager.h"

namespace quenvald {

SeasonInfo SeasonRegistry::GetSeasonInfo() const {
    return SeasonInfo::At(_networkTimeManager.Now(), Config());
}

bool SeasonRegistry::IsSeasonUnlocked() const {
    return _unlockManager.HasRequirements(_database.Current().unlockData.seasonRequirement);
}

// premiumSeasonId is not written here, so a pass granted ahead during the cooldown still counts
// once its season is joined.
void SeasonRegistry::JoinSeason(int seasonId) {
    _season.Content().timestamp = TimeUtils::GetFormattedTimestamp(_networkTimeManager.Now());
    _season.Content().seasonId = seasonId;
    _season.Content().progress = 0;
    _season.ResetClaimed();
    OnChanged.Raise();
    OnSeasonJoined.Raise();
}

bool SeasonRegistry::IsBeforeJoining(DateTime time) const {
    const std::string& joined = _season.Timestamp();
    // The format check must come first: a save without a proper timestamp never reaches the parser
    // and gives false. A time equal to the joining time gives false too.
    return TimeUtils::IsTimestamp(joined) && time < TimeUtils::GetDateFromFormattedTimestamp(joined);
}

void SeasonRegistry::JoinCurrentSeason() {
    JoinSeason(GetSeasonInfo().seasonNumber);
}

void SeasonRegistry::JoinNextSeason() {
    JoinSeason(SaturatingAdd(GetSeasonInfo().seasonNumber, 1));
}

bool SeasonRegistry::CanCountPoints() const {
    // Without the first condition, the device's own clock could decide whether the season is still
    // running.
    return _networkTimeManager.HasNetworkTime() && !GetSeasonInfo().HasEnded();
}

void SeasonRegistry::AddProgress(int quantity) {
    _season.Content().progress = SaturatingAdd(_season.Progress(), quantity);
    OnChanged.Raise();
    OnProgressAdded.Raise();
}

int SeasonRegistry::GetReachedTierIndex() const {
    // Counts of 0 and 1 both give index 0, and a count of 3 gives 2. A caller that must tell
    // "none" from "the first" needs GetReachedTierCount.
    return std::max(GetReachedTierCount() - 1, 0);
}

// A goal met exactly is reached: with goals of 10, 20 and 30 and 20 points, the count is 2.
int SeasonRegistry::GetReachedTierCount() const {
    // The catalog's goals rise, so the tiers reached are the first ones.
    return static_cast<int>(std::ranges::count_if(
        Config().trackItems, [this](const SeasonTrackItemData& tier) { return tier.claimGoal <= _season.Progress(); }));
}

// An index outside the track is not an error here; it is simply not in the list and reads as
// unclaimed.
bool SeasonRegistry::IsClaimed(int tierIndex, bool isPremium) const {
    const std::vector<int>& claims = isPremium ? _season.ClaimedPremium() : _season.ClaimedFree();
    return std::ranges::find(claims, tierIndex) != claims.end();
}

bool SeasonRegistry::CanClaimAnyReward() const {
    // Asked once before the loop, because each call works out the season again. Without the pass,
    // unclaimed premium tiers do not count: with three tiers reached and all three free rewards
    // claimed, the answer is false.
    const bool hasPremium = HasPremium();
    const int reached = GetReachedTierCount();
    for (int tier = 0; tier < reached; ++tier) {
        if (!IsClaimed(tier, false) || (hasPremium && !IsClaimed(tier, true))) return true;
    }
    return false;
}

void SeasonRegistry::ClaimReward(int tierIndex, bool isPremium) {
    // Checked before anything is written, so a throw leaves the claims as they were and raises no
    // signal.
    if (IsClaimed(tierIndex, isPremium)) {
        throw std::invalid_argument(
            fmt::format("{} Reward of index {} already claimed", isPremium ? "Premium" : "Free", tierIndex));
    }
    _season.AddClaim(tierIndex, isPremium);
    OnChanged.Raise();
}

void SeasonRegistry::RecordUnseenEnd(int seasonId, const std::vector<RewardInfo>& rewards,
                                     const std::vector<RewardInfo>& premiumRewards) {
    // A player who never closed the last end's pop-up has not seen its rewards yet either, so they stay in the list.
    SeasonEndSave_0_1 end = _season.UnseenEnd() ? *_season.UnseenEnd() : SeasonEndSave_0_1{};
    // The id is replaced while the rewards add up: an unseen end of season 3 with two free
    // rewards, followed by season 4's with one, becomes season 4 with three.
    end.seasonId = seasonId;
    for (const RewardInfo& reward : rewards) {
        end.freeRewards.push_back({reward.rewardId, reward.quantity});
    }
    for (const RewardInfo& reward : premiumRewards) {
        end.premiumRewards.push_back({reward.rewardId, reward.quantity});
    }
    _season.SetUnseenEnd(std::move(end));
    OnChanged.Raise();
}

void SeasonRegistry::ForgetUnseenEnd() {
    if (!_season.UnseenEnd()) return;
    _season.ForgetUnseenEnd();
    OnChanged.Raise();
}

void SeasonRegistry::GrantPremiumPass() {
    // Storing the number instead of a flag lets the pass lapse by itself. Granted in the cooldown
    // after season 3, it stores 4: HasNextPremium is true at once, and HasPremium turns true when
    // season 4 becomes the current one.
    _season.Content().premiumSeasonId = GetSeasonInfo().OpenSeasonNumber();
    OnChanged.Raise();
    OnPremiumPassGranted.Raise();
}

bool SeasonRegistry::HasPremium() const {
    return _season.PremiumSeasonId() == GetSeasonInfo().seasonNumber;
}

bool SeasonRegistry::HasNextPremium() const {
    return _season.PremiumSeasonId() == SaturatingAdd(GetSeasonInfo().seasonNumber, 1);
}

const SeasonConfigData& SeasonRegistry::Config() const {
    return _database.Current().seasonConfigData;
}

}  // namespace quenvald
