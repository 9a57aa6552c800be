/*
 * Shows a finished season's number and rewards in a pop-up, with a countdown to the next season.
 * The registry's unseen end is turned into Parameters and passed to Show, and OnShow rebuilds the
 * reward cells from them. Closing the pop-up makes the registry forget that end. Construct must
 * run first, as the other methods follow the pointers it stores.
 */
#include "screens/season/season_complete_controller.h"

#include <utility>

#include "framework/catalog/database.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "framework/utilities/transform_utils.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/gear_data.h"
#include "progression/rewards/reward_icon.h"
#include "progression/seasons/season_registry.h"
#include "screens/season/season_reward_controller.h"

namespace quenvald {

void SeasonCompleteController::Construct(SeasonRegistry& seasonRegistry, const Database& database,
                                         const LocalizationManager& localizer) {
    _seasonRegistry = &seasonRegistry;
    _database = &database;
    _localizer = &localizer;
}

void SeasonCompleteController::OnInitialized() {
    claimButton->onClick.Subscribe(*this, [this] {
        OnClaim.Raise();
        Hide();
    });
}

namespace {

SeasonCompleteController::Parameters ParametersOf(const SeasonEndSave_0_1& end) {
    SeasonCompleteController::Parameters season{.SeasonNumber = end.seasonId};
    for (const RewardProfile& reward : end.freeRewards) {
        season.Rewards.push_back({reward.rewardId, reward.quantity});
    }
    for (const RewardProfile& reward : end.premiumRewards) {
        season.PremiumRewards.push_back({reward.rewardId, reward.quantity});
    }
    return season;
}

}  // namespace

bool SeasonCompleteController::TryShowUnseenEnd() {
    const SeasonEndSave_0_1* end = _seasonRegistry->SeasonProfile().UnseenEnd();
    if (!end || IsShown()) return false;
    Show(ParametersOf(*end));
    // Marks the content as the unseen end. A pop-up shown with other Parameters leaves the flag
    // false, so closing it forgets nothing and RefreshUnseenEnd leaves its content alone.
    _showsUnseenEnd = true;
    return true;
}

void SeasonCompleteController::RefreshUnseenEnd() {
    const SeasonEndSave_0_1* end = _seasonRegistry->SeasonProfile().UnseenEnd();
    if (_showsUnseenEnd && end) OnShow(ParametersOf(*end));
}

void SeasonCompleteController::OnHide() {
    // The exchange clears the flag while reading it, so a further hide does not make the registry
    // forget an end that was never shown.
    if (std::exchange(_showsUnseenEnd, false)) _seasonRegistry->ForgetUnseenEnd();
}

void SeasonCompleteController::OnShow(const std::any& param) {
    const auto& season = std::any_cast<const Parameters&>(param);
    seasonNumberText->SetText(_localizer->TranslateWithArgs(TextIDs::SeasonBigNumber, season.SeasonNumber));

    const bool hasRewards = !season.Rewards.empty() || !season.PremiumRewards.empty();
    rewardsGroup->SetActive(hasRewards);
    noRewardsGroup->SetActive(!hasRewards);
    // OnShow also runs on a pop-up that is already up, through RefreshUnseenEnd. Without this the
    // old cells would stay beside the new ones.
    TransformUtils::RemoveAllChildren(*container);
    AddCells(freeSeasonRewardControllerTemplate, season.Rewards);
    AddCells(premiumSeasonRewardControllerTemplate, season.PremiumRewards);
    Update();
}

void SeasonCompleteController::AddCells(const Template& cellTemplate, const std::vector<RewardInfo>& rewards) {
    const DatabaseConfig& catalog = _database->Current();
    for (const RewardInfo& reward : rewards) {
        // A reward carries just an id, which is tried as a currency first and as gear second.
        const DataAsset* item = catalog.GetCurrencyTypeDataById(reward.rewardId);
        if (!item) item = catalog.GetGearById(reward.rewardId);
        auto& cell = Instantiate(cellTemplate, container).Get<SeasonRewardController>();
        cell.SetReward({GetRewardIcon(item), reward.quantity});
        // Unclaimable turns off the collected mark, the claim tag and the pass lock alike, which
        // leaves the plain picture and quantity.
        cell.SetClaimState(SeasonRewardClaimState::Unclaimable, true);
    }
}

void SeasonCompleteController::Update() {
    if (!IsShown()) return;
    const SeasonInfo info = _seasonRegistry->GetSeasonInfo();
    seasonCooldownGroup->SetActive(info.isOnCooldown);
    if (_countdown.Tick(TimeSpan::FromSeconds(info.remainingTime))) seasonCooldownTimerText->SetText(_countdown.Text());
}

}  // namespace quenvald
