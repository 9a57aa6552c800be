#pragma once

#include "platform/animation/curve.h"
#include "platform/scene/component.h"

namespace quenvald {

class Agent;

// Swells an enemy's figure as it loses hit points, from its foot up, so that a swollen one still meets the ground where
// it bounces and the bullets where they hit. Its collider keeps its size: the figure is no part of the fight.
class EnemyGrow final : public Component {
public:
    Agent* agent = nullptr;
    float initSize = 1;
    float maxSize = 2;
    // From the share of the hit points lost to the share of the growth.
    Curve scaleCurve = Curve::Linear({{0, 0}, {1, 1}});

    void ResetScale();
    void GrowSize();

    // A pooled enemy starts its next life at its own size.
    void Enabled() override { ResetScale(); }
};

}  // namespace quenvald
