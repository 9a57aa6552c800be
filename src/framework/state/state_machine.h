#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

namespace quenvald {

// What a state does. Any of these may be left empty.
struct StateInfo {
    std::function<void()> OnEnter;
    std::function<void()> OnUpdate;
    std::function<void()> OnLateStep;
    std::function<void()> OnFixedStep;
    std::function<void()> OnExit;
};

// States named by an enumeration and driven by their owner. Any state may follow any other, itself included.
template <class State>
class StateMachine final {
public:
    void RegisterState(State state, StateInfo info) {
        if (!_states.emplace(state, std::move(info)).second) throw std::logic_error("a state is registered twice");
    }

    // Throws std::out_of_range, after the old state's exit, for a state that was never registered.
    void ChangeState(State state) {
        Run(&StateInfo::OnExit);
        _currentState = state;
        _stateInfo = &_states.at(state);
        Run(&StateInfo::OnEnter);
    }

    std::optional<State> CurrentState() const { return _currentState; }
    bool IsCurrentState(State state) const { return _currentState == state; }

    void Update() const { Run(&StateInfo::OnUpdate); }
    void LateStep() const { Run(&StateInfo::OnLateStep); }
    void FixedStep() const { Run(&StateInfo::OnFixedStep); }

private:
    void Run(std::function<void()> StateInfo::*callback) const {
        if (_stateInfo && _stateInfo->*callback) (_stateInfo->*callback)();
    }

    std::map<State, StateInfo> _states;
    const StateInfo* _stateInfo = nullptr;
    std::optional<State> _currentState;
};

}  // namespace quenvald
