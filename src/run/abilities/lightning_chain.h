#pragma once

#include <vector>

#include "framework/pools/scriptable_list.h"
#include "platform/scene/scene_object.h"

namespace quenvald {

class Agent;

// One run's lightning. It sits on the hero, and keeps its lists from one strike to the next to spare their memory.
class LightningChain final : public Component {
public:
    const ScriptableList<Agent*>* agentsOnScreen = nullptr;

    // Damages living enemies within the radius of the target, but not the target.
    void Strike(SceneObject& target, float radius, int mostTargets, int damage);

private:
    void PickNewestNear(const SceneObject& target, float radius, int mostTargets);

    std::vector<Agent*> _picked;
    std::vector<Vec3> _destinations;
};

}  // namespace quenvald
