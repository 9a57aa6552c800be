#pragma once

#include <optional>

#include "framework/pools/scene_object_pool.h"
#include "platform/core/signal.h"

namespace quenvald {

class Agent;
class AgentManager;
class WorldLabel;

// A word of praise, or now and then none, drawn anew each time that it is switched on.
class PraiseText final : public Component {
public:
    static constexpr float Lifetime = 2;

    Signal<PraiseText&> OnComplete;

    WorldLabel* tmp = nullptr;

    void Enabled() override;
};

// Puts a word of praise wherever an enemy dies.
class PraiseTextSpawner final : public Component {
public:
    AgentManager* agentManager = nullptr;
    // Has a PraiseText on its root.
    Template praiseTextTemplate;
    int amountToPrespawn = 0;
    // How far a word's middle stays from the walls.
    float wallMargin = 0;

    void Created() override;

private:
    void Praise(Agent& agent);
    void TakeBack(PraiseText& text);

    std::optional<SceneObjectPool> _pool;
};

}  // namespace quenvald
