#include "screens/home/home_controller.h"
#include "screens/main_menu/main_context.h"
#include "screens/milestones/milestone_reward_controller.h"
#include "screens/reward_reveal/chest_opening_controller.h"
#include "screens/season/season_complete_controller.h"
#include "screens/tutorials/tutorial_controller.h"

namespace quenvald {

void MainContext::OnMilestones(int difficulty) {
    milestoneRewardController->Show(MilestoneRewardController::Parameters{difficulty});
}

void MainContext::OnMilestoneReward(const std::vector<RewardInfo>& rewards, const TemplateAsset* chest) {
    homeController->Refresh();
    chestOpeningController->Show(ChestOpeningController::Parameters{chest, rewards});
}

void MainContext::OnEventReward(const std::vector<RewardInfo>& rewards) {
    chestOpeningController->Show(ChestOpeningController::Parameters{nullptr, rewards});
}

// The season profile keeps what the pop-up shows, which takes its turn among the others that are due.
void MainContext::OnSeasonComplete(const SeasonInfo& /*season*/, const std::vector<RewardInfo>& /*rewards*/,
                                   const std::vector<RewardInfo>& /*premiumRewards*/) {
    seasonCompleteController->RefreshUnseenEnd();
    tutorialController->TryShowAnnouncement();
}

}  // namespace quenvald
