#pragma once

#include <string>
#include <vector>

#include "framework/events/game_events.h"
#include "progression/catalog/game_mode.h"
#include "progression/rewards/reward_info.h"
#include "progression/wallet/cost_result.h"

// The game events that carry prices, rewards and the results of runs to the quests and to analytics. Each has its own
// copy of the cost, which a later payment does not change.
namespace quenvald {

class ChestData;

// Not raised for a run that is resumed.
struct GameStartEvent : BaseEvent {
    bool firstTime = false;
    ContextSpecificParams contextSpecificParams;
    CostResult costResult;
    GameMode gameMode = GameMode::CAMPAIGN;
};

// What every event about the course of a run says of it so far.
struct RunResultEvent : BaseEvent {
    ContextSpecificParams contextSpecificParams;
    int softCurrencyReward = 0;
    std::vector<std::string> allAbilities;
    std::vector<RewardInfo> rewards;
    int reviveCount = 0;
    int timeInSeconds = 0;
};

struct RunSuccessEvent : RunResultEvent {
    int remainingHp = 0;
    // The chapter had not been completed before.
    bool firstTime = false;
};

struct StageCompleteEvent : RunSuccessEvent {};

// A chapter or an endless floor.
struct GameCompleteEvent : RunSuccessEvent {};

struct GameFailedEvent : RunResultEvent {
    bool giveUp = false;
};

struct ReviveEvent : BaseEvent {
    ContextSpecificParams contextSpecificParams;
    // Including this one.
    int reviveCount = 0;
    CostResult costResult;
};

struct ChestOpenedEvent : BaseEvent {
    const ChestData* chestData = nullptr;
    std::vector<RewardInfo> rewardInfo;
    bool isFree = false;
    CostResult costResult;
};

struct GearUpgradeEvent : BaseEvent {
    // The item obtained.
    std::string gearId;
    CostResult costResult;
};

struct TalentRolledEvent : BaseEvent {
    std::string talentId;
    CostResult costResult;
};

struct HeroLevelUpEvent : BaseEvent {
    // The instance id.
    std::string heroId;
    CostResult costResult;
};

struct BundleBoughtEvent : BaseEvent {
    std::string bundleId;
    std::vector<RewardInfo> rewards;
    CostResult costResult;
};

}  // namespace quenvald
