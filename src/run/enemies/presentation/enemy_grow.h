#pragma once

#include "platform/animation/curve.h"
#include "platform/scene/component.h"

namespace quenvald {

class Agent;

// Swells an enemy, collider and all, as it loses hit points.
class EnemyGrow final : public Component {
public:
    Agent* agent = nullptr;
    float initSize = 1;
    float maxSize = 2;
    // From the share of the hit points lost to the share of the growth.
    Curve scaleCurve = Curve::Linear({{0, 0}, {1, 1}});

    void ResetScale();
    void GrowSize();

    // Its next life is placed by its collider before it hears of the spawn.
    void Enabled() override { ResetScale(); }
};

}  // namespace quenvald
