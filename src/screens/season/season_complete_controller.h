#pragma once

#include <vector>

#include "framework/views/ui_view_controller.h"
#include "platform/scene/world.h"
#include "progression/rewards/reward_info.h"
#include "screens/events/countdown.h"

namespace quenvald {

class Button;
class Database;
class Label;
class LocalizationManager;
class SeasonRegistry;

// Tells the player that a season is over, and shows the rewards that were reached but never claimed. They are granted
// already, so its button only closes it. The season profile keeps what it shows until it is closed, so a player who
// quits or is stopped before that meets it again at the next start.
class SeasonCompleteController final : public UIViewController {
public:
    struct Parameters {
        int SeasonNumber = 0;
        std::vector<RewardInfo> Rewards;
        std::vector<RewardInfo> PremiumRewards;
    };

    Signal<> OnClaim;

    Label* seasonNumberText = nullptr;
    Button* claimButton = nullptr;
    Template freeSeasonRewardControllerTemplate;
    Template premiumSeasonRewardControllerTemplate;
    SceneObject* container = nullptr;
    // One or the other is shown.
    SceneObject* rewardsGroup = nullptr;
    SceneObject* noRewardsGroup = nullptr;
    SceneObject* seasonCooldownGroup = nullptr;
    Label* seasonCooldownTimerText = nullptr;

    void Construct(SeasonRegistry& seasonRegistry, const Database& database, const LocalizationManager& localizer);

    // Shows the end of a season that the player has not yet seen, if there is one, and answers whether it did.
    bool TryShowUnseenEnd();
    // A season that ends while the pop-up is up joins the list that it shows, and closing it sees them all.
    void RefreshUnseenEnd();

    void Update() override;

private:
    void OnInitialized() override;
    void OnShow(const std::any& param) override;
    void OnHide() override;

    void AddCells(const Template& cellTemplate, const std::vector<RewardInfo>& rewards);

    SeasonRegistry* _seasonRegistry = nullptr;
    const Database* _database = nullptr;
    const LocalizationManager* _localizer = nullptr;
    Countdown _countdown;
    // What is up is the season profile's unseen end, which is seen once this closes.
    bool _showsUnseenEnd = false;
};

}  // namespace quenvald
