#pragma once

#include <vector>

#include "platform/core/signal.h"
#include "platform/scene/component.h"
#include "progression/rewards/reward_info.h"
#include "progression/seasons/season_info.h"

namespace quenvald {

class BundleData;
class Database;
class NetworkTimeManager;
class PlayerRegistry;
class RewardManager;
class SeasonRegistry;
class UnlockManager;
struct CurrencyInfo;

// The season's clock, which lives in the main menu only. It turns grants of the season's currency into points and,
// once the player's season is over by the server's time, pays out what was reached but never claimed and moves the
// player on to the next.
class SeasonManager final : public Component {
public:
    // The season that ended, under its own number, then its free and its premium rewards, which are granted already.
    // Initialize may raise it, so subscribe first. The season profile keeps the same until the player has seen them.
    Signal<const SeasonInfo&, const std::vector<RewardInfo>&, const std::vector<RewardInfo>&> OnSeasonComplete;

    void Construct(PlayerRegistry& playerRegistry, SeasonRegistry& seasonRegistry, const Database& database,
                   RewardManager& rewardManager, const UnlockManager& unlockManager,
                   NetworkTimeManager& networkTimeManager);
    void Initialize();
    void Destroy();

    void Update() override { Refresh(); }
    // The server's time has run on in the background, so a season that ended meanwhile ends before anything counts.
    void FocusChanged(bool focused) override {
        if (focused) Refresh();
    }

private:
    void Refresh();
    void CompleteSeason(SeasonInfo info);
    void GrantUnclaimedRewards(int seasonId);
    void Roll(const BundleData& bundle, std::vector<RewardInfo>& rolled);
    void OnCurrencyGranted(const CurrencyInfo& grant);

    PlayerRegistry* _playerRegistry = nullptr;
    SeasonRegistry* _seasonRegistry = nullptr;
    const Database* _database = nullptr;
    RewardManager* _rewardManager = nullptr;
    const UnlockManager* _unlockManager = nullptr;
    NetworkTimeManager* _networkTimeManager = nullptr;
    bool _initialized = false;
    std::vector<RewardInfo> _rewards;
    std::vector<RewardInfo> _premiumRewards;
};

}  // namespace quenvald
