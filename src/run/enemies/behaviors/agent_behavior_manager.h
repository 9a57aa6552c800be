#pragma once

#include "run/enemies/agent.h"

namespace quenvald {

// One enemy's state and hooks for one kind of behaviour. A template that binds the hooks adds it beforehand.
class AgentBehavior : public Component {
public:
    Agent* owner = nullptr;

private:
    template <class Behavior>
    friend class BehaviorManagerOf;

    Roster<AgentBehavior>::Seat _seat;
};

// Drives every enemy that has one kind of behaviour, in one pass a frame.
class AgentBehaviorManager : public Component {
public:
    const GameData* gameData = nullptr;

    // Ignores data of another kind, and null.
    virtual void TryRegister(Agent& agent, const AgentBehaviorData* behaviourData) = 0;
    virtual void ClearAll() = 0;
};

// What the managers share: they take on the agents whose data is of their behaviour's kind, and drop them at death.
template <class Behavior>
class BehaviorManagerOf : public AgentBehaviorManager {
public:
    void TryRegister(Agent& agent, const AgentBehaviorData* behaviourData) final {
        const auto* data = dynamic_cast<decltype(Behavior::data)>(behaviourData);
        if (!data) return;
        auto& behavior = agent.Object().FindOrAdd<Behavior>();
        behavior.owner = &agent;
        behavior.data = data;
        _behaviors.Join(behavior, behavior._seat);
        (agent.*_end).Subscribe(*this, &BehaviorManagerOf::OnAgentEnded);
        Registered(behavior);
    }

    void ClearAll() override {
        ForEach([this](Behavior& behavior) { Remove(behavior); });
    }

protected:
    // `end` is the agent's signal at which it is dropped.
    explicit BehaviorManagerOf(Signal<Agent&> Agent::*end = &Agent::OnPreDestroy) : _end(end) {}

    virtual void Registered(Behavior& /*behavior*/) {}
    // Before it is removed, but not when it is merely cleared away.
    virtual void Died(Behavior& /*behavior*/) {}
    virtual void Removed(Behavior& /*behavior*/) {}

    template <class Visitor>
    void ForEach(Visitor visit) {
        _behaviors.ForEach([&](AgentBehavior& behavior) { visit(static_cast<Behavior&>(behavior)); });
    }

private:
    void OnAgentEnded(Agent& agent) {
        auto& behavior = agent.Object().Get<Behavior>();
        Died(behavior);
        Remove(behavior);
    }

    void Remove(Behavior& behavior) {
        (behavior.owner->*_end).UnsubscribeAll(*this);
        behavior._seat.Leave();
        Removed(behavior);
    }

    Signal<Agent&> Agent::*_end;
    Roster<AgentBehavior> _behaviors;
};

// The seconds that this frame gives an enemy at full speed. Slow motion is in it twice, so movers and shooters slow
// with the factor's square. It is 0 in a pause.
float EnemyStep();

// Holds a coordinate between two walls, and answers whether it met one.
bool StopAtWalls(float& centre, float size, float farWall);

}  // namespace quenvald
