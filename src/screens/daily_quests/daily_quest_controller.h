#pragma once

#include <optional>
#include <vector>

#include "framework/pools/scene_object_pool.h"
#include "progression/catalog/menu.h"
#include "progression/rewards/reward_info.h"
#include "screens/daily_quests/daily_quest_widgets.h"
#include "screens/events/countdown.h"
#include "screens/events/event_screen.h"

namespace quenvald {

class BundleTooltipController;
class DailyQuestConfigData;
class DailyQuestRegistry;
class Database;
class EventDispatcher;
class GearRegistry;
class PlayerRegistry;
class QuestObjectiveData;
class RewardManager;
class ScrollView;

// The day's quests, those that can be claimed first, under a bar of chests that their points open. A claim is recorded
// and granted within one frame, so no save holds the one without the other.
class DailyQuestController final : public EventScreen {
public:
    // A chest's contents, which are granted already.
    Signal<const std::vector<RewardInfo>&> OnReward;
    Signal<const ProgressUpdateInfo&> OnProgressChanged;
    Signal<Menu> OnGoTo;

    Label* timerText = nullptr;
    // At least as many as the day has chests.
    std::vector<DailyQuestRewardController*> dailyQuestRewardControllers;
    Template dailyQuestItemControllerTemplate;
    SceneObject* container = nullptr;
    ScrollView* contentScroll = nullptr;
    BundleTooltipController* bundleTooltip = nullptr;

    void Construct(PlayerRegistry& playerRegistry, const GearRegistry& gearRegistry,
                   DailyQuestRegistry& dailyQuestRegistry, const ChapterRegistry& chapterRegistry,
                   const Database& database, RewardManager& rewardManager, EventDispatcher& eventDispatcher,
                   const LocalizationManager& localizer, NetworkTimeManager& networkTimeManager,
                   const UnlockManager& unlockManager);

    void Update() override;
    void FocusChanged(bool focused) override;

private:
    void OnInitialized() override;
    void OnShow(const std::any& /*param*/) override { Refresh(); }
    void OnFocus() override { Refresh(); }
    void OnRefresh() override;
    void OnDestroyed() override;

    void RefreshChests();
    void RefreshObjectives();
    void AddRow(const QuestObjectiveData& objective);
    void ClaimObjective(DailyQuestItemController& row, const QuestObjectiveData& objective);
    void ClaimChest(int index);

    DailyQuestClaimState GetClaimStateByData(const QuestObjectiveData& objective) const;
    DailyQuestClaimState GetChestState(int index) const;
    const DailyQuestConfigData& Config() const;

    PlayerRegistry* _playerRegistry = nullptr;
    DailyQuestRegistry* _dailyQuestRegistry = nullptr;
    const Database* _database = nullptr;
    RewardManager* _rewardManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;

    std::optional<SceneObjectPool> _pool;
    std::vector<DailyQuestItemController*> _objectives;
    Countdown _countdown;
};

}  // namespace quenvald
