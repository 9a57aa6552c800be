#pragma once

#include <deque>
#include <vector>

#include "platform/core/math.h"

namespace quenvald {

class Agent;
class BaseGameContext;
class ProjectileBehaviorManager;
class SceneObject;

// An enemy or a shot as it looked at one moment, with what an onlooker can tell about where it is going.
struct Sighting {
    const SceneObject* object = nullptr;
    Vec2 position{0};
    Vec2 velocity{0};
    float radius = 0;
    float gravity = 0;
    // Its upward speed after the floor.
    float rebound = 0;
    bool isEnemy = false;
    bool carriesAbility = false;
    float hpRatio = 1;

    // Where it will be if it goes on as it does. Enemies turn at the arena's edges, and shots do not.
    Vec2 PositionAfter(float seconds) const;
};

// The spot that a laser scope has locked on, and the seconds until the shot is there.
struct MarkedSpot {
    float x = 0;
    float seconds = 0;
};

struct Glance {
    std::vector<Sighting> things;
    std::vector<MarkedSpot> markedSpots;
};

// What the bot knows of a fight. It looks ten times a second, judges speeds by comparing one look with the last, and
// becomes aware of each look only a moment later. Like any player it has learnt how each enemy falls and bounces.
class Eyes final {
public:
    static constexpr int FramesPerGlance = 6;
    static constexpr int GlancesLate = 2;
    // With the wait for the next look, something new is acted on after a quarter of a second.
    static constexpr float SecondsLate = GlancesLate * FramesPerGlance / 60.0f;

    explicit Eyes(const BaseGameContext& run);

    // To be called every FramesPerGlance frames. Answers what was seen SecondsLate ago.
    const Glance& Look();
    void Forget() { _glances.clear(); }

private:
    Sighting SeeEnemy(const Agent& agent) const;
    void JudgeVelocity(Sighting& thing) const;

    const BaseGameContext& _run;
    const ProjectileBehaviorManager& _shots;
    // Oldest first.
    std::deque<Glance> _glances;
};

}  // namespace quenvald
