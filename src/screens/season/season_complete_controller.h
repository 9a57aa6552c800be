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
// already, so its button only closes it.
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

    void Construct(const SeasonRegistry& seasonRegistry, const Database& database,
                   const LocalizationManager& localizer);

    void Update() override;

private:
    void OnInitialized() override;
    void OnShow(const std::any& param) override;

    void AddCells(const Template& cellTemplate, const std::vector<RewardInfo>& rewards);

    const SeasonRegistry* _seasonRegistry = nullptr;
    const Database* _database = nullptr;
    const LocalizationManager* _localizer = nullptr;
    Countdown _countdown;
};

}  // namespace quenvald
