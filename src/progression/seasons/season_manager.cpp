#include "progression/seasons/season_manager.h"

#include "framework/catalog/database.h"
#include "framework/network_time/network_time_manager.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/season_data.h"
#include "progression/catalog/unlock_data.h"
#include "progression/rewards/reward_manager.h"
#include "progression/rewards/unlock_manager.h"
#include "progression/seasons/season_registry.h"
#include "progression/wallet/player_registry.h"

namespace quenvald {
namespace {

constexpr int NeverJoined = 0;

}  // namespace

void SeasonManager::Construct(PlayerRegistry& playerRegistry, SeasonRegistry& seasonRegistry, const Database& database,
                              RewardManager& rewardManager, const UnlockManager& unlockManager,
                              NetworkTimeManager& networkTimeManager) {
    _playerRegistry = &playerRegistry;
    _seasonRegistry = &seasonRegistry;
    _database = &database;
    _rewardManager = &rewardManager;
    _unlockManager = &unlockManager;
    _networkTimeManager = &networkTimeManager;
}

void SeasonManager::Initialize() {
    _initialized = true;
    _playerRegistry->OnCurrencyGranted.Subscribe(*this, &SeasonManager::OnCurrencyGranted);
    // Server time usually arrives after the menu has started. Acting the moment it does leaves no gap in which points
    // could go to a season that is over.
    _networkTimeManager->OnDateTimeReceived.Subscribe(*this, &SeasonManager::Refresh);
    Refresh();
}

void SeasonManager::Destroy() {
    if (!_initialized) return;
    _initialized = false;
    _playerRegistry->OnCurrencyGranted.UnsubscribeAll(*this);
    _networkTimeManager->OnDateTimeReceived.UnsubscribeAll(*this);
}

void SeasonManager::Refresh() {
    if (!_initialized || !_networkTimeManager->HasNetworkTime()) return;

    const SeasonInfo info = _seasonRegistry->GetSeasonInfo();
    const int joined = _seasonRegistry->SeasonProfile().SeasonId();
    const int open = info.OpenSeasonNumber();
    if (joined == open) return;
    // A save from a season that the calendar has not reached plays on, and falls into step when this season ends. An
    // answer from before the player joined (a cached page, a slow request) is not the calendar, and moves nobody back.
    if (joined > open && (!info.HasEnded() || _seasonRegistry->IsBeforeJoining(_networkTimeManager->Now()))) return;

    const bool isUnlocked = _unlockManager->HasRequirements(_database->Current().unlockData.seasonRequirement);
    if (joined != NeverJoined && isUnlocked) CompleteSeason(info);
    _seasonRegistry->JoinSeason(open);
}

void SeasonManager::CompleteSeason(SeasonInfo info) {
    // The player may have been away for any number of seasons.
    info.seasonNumber = _seasonRegistry->SeasonProfile().SeasonId();
    GrantUnclaimedRewards(info.seasonNumber);
    OnSeasonComplete.Raise(info, _rewards, _premiumRewards);
}

// The pop-up that shows the rewards is recorded with them, before they are paid. A save written in between finds the
// season not yet left, so the next start pays and records it again.
void SeasonManager::GrantUnclaimedRewards(int seasonId) {
    _rewards.clear();
    _premiumRewards.clear();

    ISeasonProfile& season = _seasonRegistry->SeasonProfile();
    const bool hadPass = season.PremiumSeasonId() == season.SeasonId();
    const int reached = _seasonRegistry->GetReachedTierCount();
    for (int index = 0; index < reached; ++index) {
        const SeasonTrackItemData& tier =
            _database->Current().seasonConfigData.trackItems[static_cast<std::size_t>(index)];
        if (!_seasonRegistry->IsClaimed(index, false)) Roll(*tier.freeBundle, _rewards);
        if (hadPass && !_seasonRegistry->IsClaimed(index, true)) Roll(*tier.premiumBundle, _premiumRewards);
    }

    _seasonRegistry->RecordUnseenEnd(seasonId, _rewards, _premiumRewards);
    std::vector<RewardInfo> all = _rewards;
    all.insert(all.end(), _premiumRewards.begin(), _premiumRewards.end());
    _rewardManager->GrantAllRewards(all);
}

void SeasonManager::Roll(const BundleData& bundle, std::vector<RewardInfo>& rolled) {
    const std::vector<RewardInfo> rewards = _rewardManager->RollBundle(bundle, /*keepLockedResources=*/false);
    rolled.insert(rolled.end(), rewards.begin(), rewards.end());
}

void SeasonManager::OnCurrencyGranted(const CurrencyInfo& grant) {
    const bool isPoints = grant.currencyId == _database->Current().seasonConfigData.progressionCurrencyType->id;
    if (isPoints && _seasonRegistry->CanCountPoints()) _seasonRegistry->AddProgress(grant.quantity);
}

}  // namespace quenvald
