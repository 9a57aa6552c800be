/*
 * Replaces a dying enemy with a fan of children, made through the agent manager and reported to
 * the spawner. The data's Check walks the whole tree of splits beforehand, to refuse one that is
 * endless or too large.
 */
#include "run/enemies/behaviors/split.h"

#include "framework/catalog/record_reader.h"
#include "run/enemies/agent_manager.h"
#include "run/enemies/behaviors/bounce.h"
#include "run/spawning/spawner.h"

namespace quenvald {
namespace {

constexpr int MostChildren = 16;
constexpr int MostDescendants = 500;

// Takes all that would come of a split out of the allowance, and answers whether that was enough.
bool FitsAllowance(const SplitBehaviorData& split, int& allowance) {
    // The allowance is shared by the whole tree. Two children that each split into two plain ones
    // use 2 + 4 = 6 of it. An enemy that splits into itself uses it up, which stops the recursion.
    for (int child = 0; child < split.splitCount; ++child) {
        if (--allowance < 0) return false;
        for (const CustomBehaviorData* behavior : split.agent->customBehaviors) {
            const auto* next = dynamic_cast<const SplitBehaviorData*>(behavior);
            if (next && !FitsAllowance(*next, allowance)) return false;
        }
    }
    return true;
}

}  // namespace

void SplitBehaviorData::SplitAgentCountRecursive(AgentSpawnCounts& counts) const {
    for (int child = 0; child < splitCount; ++child) {
        agent->GetAgentSpawnCount(counts);
    }
}

void SplitBehaviorData::Read(RecordReader& in) {
    in.Field("agent", agent).Required();
    in.Field("hpMultiplier", hpMultiplier).AtLeast(0);
    in.Field("spreadAngle", spreadAngle);
    in.Field("splitCount", splitCount).AtLeast(0).AtMost(MostChildren);
    in.Field("startAngle", startAngle);
    in.Field("originOffset", originOffset).AtLeast(0);
    in.Field("impulseForce", impulseForce).AtLeast(0);
}

void SplitBehaviorData::Check(const AssetManager& /*assets*/, const RecordFaults& faults) const {
    int allowance = MostDescendants;
    if (!FitsAllowance(*this, allowance)) {
        faults.Add("agent", "the split never ends, or not within " + std::to_string(MostDescendants) + " enemies");
    }
    // The stage would wait for a child whose death is never counted.
    if (agent->isAbilityAgent) faults.Add("agent", "must not be an ability ball");
}

void SplitBehaviorManager::Died(SplitBehavior& behavior) {
    const SplitBehaviorData& data = *behavior.data;
    // The parent is still registered and in place here, as its removal follows this call.
    const Vec3 origin = behavior.Object().Position();
    // Rounded down, but at least 1: half of 5 gives 2, and half of 1 still gives 1.
    const int hp = std::max(1, TruncateToInt(data.hpMultiplier * static_cast<float>(behavior.owner->maxHp)));
    // Both ends of the fan are used: three children over 90 degrees from 45 leave at 45, 90 and
    // 135. A lone child takes the start angle, which also avoids dividing by 0.
    const float angleStep = data.splitCount > 1 ? data.spreadAngle / static_cast<float>(data.splitCount - 1) : 0;

    for (int i = 0; i < data.splitCount; ++i) {
        const float angle = Radians(data.startAngle + angleStep * static_cast<float>(i));
        const Vec3 way = Normalized(Vec3(std::cos(angle), std::sin(angle), 0) * data.originOffset);
        Agent& child = agentManager->CreateAgent(*data.agent, hp, origin + way * data.originOffset, way, false);
        // Looked up only after CreateAgent, which registers the child's motion. A kick of 350 at
        // 30 degrees gives an upward speed of 175, and a child sent downwards starts with 0.
        if (auto* bounce = child.Object().Find<BounceBehavior>()) {
            bounce->velocityY = std::max(data.impulseForce * way.y, 0.0f);
        }
        spawner->AddExtra(1);
    }
    behavior.onSplit.Raise();
}

}  // namespace quenvald
