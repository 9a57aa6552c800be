#pragma once

#include <optional>
#include <vector>

#include "framework/pools/scene_object_pool.h"
#include "framework/views/ui_view_controller.h"
#include "progression/rewards/reward_info.h"

namespace quenvald {

class ChapterRegistry;
class Database;
class EventDispatcher;
class LocalizationManager;
class LootTableData;
class MilestoneRewardContainer;
class MilestoneRewardTooltip;
class RewardManager;
class ScrollView;
class TemplateAsset;
class TowerDifficultyViewController;
class UnlockManager;
struct MilestoneRewardsDataElement;

// The pop-up with the milestones of all towers at one difficulty, those that can be claimed first. A claimed row stays
// in its place until the list is built again.
class MilestoneRewardController final : public UIViewController {
public:
    struct Parameters {
        int Difficulty = 0;
    };

    // What a claim has granted, and the chest to reveal it from.
    Signal<const std::vector<RewardInfo>&, const TemplateAsset*> OnReward;

    Template milestoneRewardContainerTemplate;
    MilestoneRewardTooltip* tooltip = nullptr;
    TowerDifficultyViewController* towerDifficultyViewController = nullptr;
    // The rows go into its content.
    ScrollView* contentScroll = nullptr;
    const TemplateAsset* chestTemplate = nullptr;

    void Construct(ChapterRegistry& chapterRegistry, const Database& database, RewardManager& rewardManager,
                   EventDispatcher& eventDispatcher, const LocalizationManager& localizer,
                   const UnlockManager& unlockManager);

private:
    void OnShow(const std::any& param) override;
    void OnRefresh() override;

    void ShowDifficulty(int difficulty);
    void ClearRows();
    void AddRow(const MilestoneRewardsDataElement& milestone, int rewardIndex);
    void Claim(const MilestoneRewardContainer& row);
    std::vector<const LootTableData*> GetLootTables(const MilestoneRewardContainer& row) const;

    ChapterRegistry* _chapterRegistry = nullptr;
    const Database* _database = nullptr;
    RewardManager* _rewardManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    const LocalizationManager* _localizer = nullptr;

    std::vector<MilestoneRewardContainer*> _rewardContainers;
    int _difficulty = 0;
    std::optional<SceneObjectPool> _pool;
};

}  // namespace quenvald
