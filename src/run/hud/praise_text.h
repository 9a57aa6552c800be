#pragma once

#include <optional>

#include "framework/pools/scene_object_pool.h"
#include "platform/core/signal.h"

namespace quenvald {

class Agent;
class AgentManager;
class RandomGenerator;
class WorldLabel;

// A word of praise, or now and then none, drawn anew each time that it is switched on.
class PraiseText final : public Component {
public:
    static constexpr float Lifetime = 2;

    Signal<PraiseText&> OnComplete;

    WorldLabel* tmp = nullptr;

    // Its key, by a chain of draws: each word is tried in turn, with a draw of its own, and none may be chosen.
    static const char* DrawKey(RandomGenerator& random);

    void Enabled() override;
};

// Puts a word of praise, or a blank, wherever an enemy dies, however many die together.
class PraiseTextSpawner final : public Component {
public:
    AgentManager* agentManager = nullptr;
    // Has a PraiseText on its root.
    Template praiseTextTemplate;
    int amountToPrespawn = 0;
    // The room that a word takes across. It keeps within the walls.
    float wordWidth = 0;

    void Created() override;

private:
    void Praise(Agent& agent);
    void TakeBack(PraiseText& text);

    std::optional<SceneObjectPool> _pool;
};

}  // namespace quenvald
