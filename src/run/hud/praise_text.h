#pragma once

#include <optional>
#include <vector>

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

    // Of its lifetime, for how long its template shows the word.
    float shownSeconds = Lifetime;

    bool IsShowingWord() const;

    void Enabled() override;

private:
    double _wordEnd = 0;
};

// Puts a word of praise wherever an enemy dies, unless it would cover one that is still being read.
class PraiseTextSpawner final : public Component {
public:
    AgentManager* agentManager = nullptr;
    // Has a PraiseText on its root.
    Template praiseTextTemplate;
    int amountToPrespawn = 0;
    // The room that a word takes on its way up. It keeps within the walls and clear of other words.
    Vec2 wordSize{0};

    void Created() override;

private:
    void Praise(Agent& agent);
    void TakeBack(PraiseText& text);
    bool IsTaken(Vec2 place) const;

    std::optional<SceneObjectPool> _pool;
    std::vector<PraiseText*> _inUse;
};

}  // namespace quenvald
