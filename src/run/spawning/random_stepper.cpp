/*
 * Releases the enemies of a stage's buckets at random moments. Start fills a list of buckets that
 * still have enemies to give, and Update counts down to the next spawn and draws from that list
 * while there is room on screen. Deaths come back through Progressed, which ends the stage or
 * sends in the next ability ball. Balls enter the same way as enemies but are not counted as
 * spawns.
 */
#include "run/spawning/random_stepper.h"

#include "platform/core/random.h"
#include "progression/catalog/game_data.h"
#include "run/arena/direction.h"
#include "run/enemies/agent_manager.h"
#include "run/time/game_time.h"

namespace quenvald {
namespace {

float DrawHeight(const AgentData& data, const GameData& gameData) {
    switch (data.spawnHeightMode) {
        case SpawnHeightMode::Override:
            return data.spawnHeight;
        case SpawnHeightMode::RandomRange:
            return Random::Range(data.minHeight, data.maxHeight);
        case SpawnHeightMode::Default:
            break;
    }
    return gameData.defaultSpawnHeight;
}

}  // namespace

void RandomStepper::Initialize(const StageData& stageData, const DifficultyData* difficultyData) {
    IStepper::Initialize(stageData, difficultyData);
    // Worked out afresh for each stage, which also drops any doubling from the one before.
    _maxAgentsOnScreen = SaturatingAdd(stageData.maxAgentCount, difficulty ? difficulty->extraMaxOnScreen : 0);
}

void RandomStepper::Start() {
    if (!stage || stage->bucketDataList.empty()) return Complete();
    StartCounting();
    DrawNextSpawnTime();
    _activeBuckets.clear();
    for (const AgentBucketData& bucket : stage->bucketDataList) {
        // Points into the stage's own list. Clear leaves these entries behind, and the check on
        // the stage in Update keeps them from being used.
        _activeBuckets.push_back({&bucket});
    }
    if (!agentManager.canSpawnAbilityAgent) return;
    SpawnAbilityAgent();
    // The first ball comes at once, the next when this share of the deaths is reached.
    _nextProgressTreshold = agentManager.gameData->adventureData->abilityBallProgressionRateSpawning;
}

void RandomStepper::Update() {
    // A spawn that is overdue still waits out a pause.
    if (!stage || GameTime::DeltaTime() == 0) return;
    _nextSpawnTime -= GameTime::DeltaTime();
    // While the screen is full the time runs on below zero, so an overdue enemy comes in as soon
    // as there is room. A new time is drawn only after a spawn, and one update releases one enemy
    // at most.
    if (_nextSpawnTime <= 0 && agentManager.ActiveAgentCount() < _maxAgentsOnScreen && !_activeBuckets.empty()) {
        SpawnFrom(PickBucket());
        DrawNextSpawnTime();
    }
    if (agentManager.bypassStageMaxAgentLimit) RaiseLimitWhenHeld();
}

int RandomStepper::DataCount() const {
    if (!stage) return 0;
    int count = 0;
    for (const AgentBucketData& bucket : stage->bucketDataList) {
        count = SaturatingAdd(count, bucket.count);
    }
    return count;
}

float RandomStepper::ProgressRatio() const {
    // Once the stepper is cleared both counts are zero, and the floor of one keeps this from
    // dividing by zero.
    return static_cast<float>(DestroyedCount()) / static_cast<float>(std::max(TotalCount(), 1));
}

void RandomStepper::Progressed() {
    // The end is checked first, since Complete clears the stage and no ball may follow it.
    if (DestroyedCount() >= TotalCount()) return Complete();
    // With a rate of 0.25 and 40 enemies, a ball is due at the tenth death. Extra enemies raise
    // the total and so put it off: with 10 more, the ratio after ten deaths is only 0.2. A ball
    // that falls due while another is on screen waits for a later death.
    if (!agentManager.canSpawnAbilityAgent || _isAbilityAgentOnScreen || _nextProgressTreshold > ProgressRatio())
        return;
    SpawnAbilityAgent();
    _nextProgressTreshold += agentManager.gameData->adventureData->abilityBallProgressionRateSpawning;
}

void RandomStepper::DrawNextSpawnTime() {
    _nextSpawnTime = Random::Range(agentManager.gameData->minSpawnTime, agentManager.gameData->maxSpawnTime);
}

void RandomStepper::RaiseLimitWhenHeld() {
    if (agentManager.ActiveAgentCount() < _maxAgentsOnScreen) return;
    _maxAgentOnScreentimer += GameTime::DeltaTime();
    if (_maxAgentOnScreentimer < agentManager.gameData->adventureData->delayWhenMaxAgentsReached) return;
    _maxAgentOnScreentimer = 0;
    // A limit of 10 becomes 20 and then 40, each after another full delay spent at the limit.
    _maxAgentsOnScreen = SaturatingMultiply(_maxAgentsOnScreen, 2);
}

// Every bucket that has any left is as likely as the next.
const AgentBucketData& RandomStepper::PickBucket() {
    const auto picked = _activeBuckets.begin() + Random::Range(0, static_cast<int>(_activeBuckets.size()));
    // Taken before the erase below, which makes the iterator invalid. It refers to the stage's
    // data, not to the entry, so it can still be returned.
    const AgentBucketData& bucket = *picked->data;
    if (++picked->yielded >= bucket.count) _activeBuckets.erase(picked);
    return bucket;
}

void RandomStepper::SpawnFrom(const AgentBucketData& bucket) {
    const Vec2 direction = Direction::PickRandomDirection();
    const float height = DrawHeight(*bucket.agentData, *agentManager.gameData);
    const auto drawn = static_cast<float>(Random::Range(bucket.hpRange.x, bucket.hpRange.y));
    // Without a difficulty the multiplier is 1, where the scripted steps give a single hit point.
    // A draw of 7 with a stage multiplier of 1.25 makes 8.75, cut to 8.
    const int hp =
        TruncateToInt(stage->enemyHealthPointMultiplier * (difficulty ? difficulty->hpMultiplier : 1) * drawn);
    CountSpawn(EnterFromSide(*bucket.agentData, hp, direction, height));
}

void RandomStepper::SpawnAbilityAgent() {
    const GameData& gameData = *agentManager.gameData;
    const AgentAbilityData& ball = *gameData.adventureData->abilityAgentData;
    const Vec2 direction = Direction::PickRandomDirection();
    // A negative height stands for the default one. The height mode that enemies follow is not
    // looked at here.
    const float height = ball.data->spawnHeight >= 0 ? ball.data->spawnHeight : gameData.defaultSpawnHeight;
    // A range set on the manager takes the place of the ball's own.
    const IntVec2 hpRange = agentManager.abilityAgentHp.value_or(ball.minMaxHp);

    Agent& agent = EnterFromSide(*ball.data, Random::Range(hpRange.x, hpRange.y), direction, height);
    agent.OnPreDestroy.Subscribe(*this, &RandomStepper::OnAbilityAgentDestroyed);
    _isAbilityAgentOnScreen = true;
}

void RandomStepper::OnAbilityAgentDestroyed(Agent& agent) {
    // Every ball is subscribed when it enters, so a subscription left on an agent that is used
    // again would call this twice.
    agent.OnPreDestroy.Unsubscribe(*this, &RandomStepper::OnAbilityAgentDestroyed);
    _isAbilityAgentOnScreen = false;
    agentManager.OnAbilityAgentDestroyed.Raise(agent);
}

Agent& RandomStepper::EnterFromSide(const AgentData& data, int hp, Vec2 direction, float height) {
    // Whoever heads right comes in at the left edge, and everyone else at the right one.
    const float x = direction.x >= 1 ? 0 : agentManager.gameData->stageWidth;
    return agentManager.CreateAgent(data, hp, {x, height, 0}, direction, true);
}

}  // namespace quenvald
