#pragma once

#include "platform/core/signal.h"
#include "platform/scene/component.h"

namespace quenvald {

class Agent;

// Wears an enemy's shield down: it cracks halfway, and breaks once it has blocked enough shots.
class EnemyShield final : public Component {
public:
    Agent* agent = nullptr;
    int strength = 1;
    // Optional.
    SceneObject* cracks = nullptr;

    Signal<> onBroken;

    void Restore();
    void Block();

private:
    int _blockedCount = 0;
};

}  // namespace quenvald
