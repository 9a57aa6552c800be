/*
 * Drives a state machine through registered states whose callbacks append to one string, so the
 * order of exits, entries and updates can be compared as text.
 */
#include "framework/state/state_machine.h"

#include <gtest/gtest.h>

namespace quenvald {
namespace {

enum class State { Idle, Passing, Empty, Unknown };

TEST(StateMachineTest, EveryChangeRunsTheExitAndThenTheEntry) {
    std::string notes;
    StateMachine<State> machine;
    machine.RegisterState(State::Idle, {.OnEnter = [&] { notes += "+idle "; },
                                        .OnUpdate = [&] { notes += "tick "; },
                                        .OnExit = [&] { notes += "-idle "; }});
    // Entering Passing moves on to Empty from inside the entry callback; its exit must still run,
    // which puts "-passing " last in the notes.
    machine.RegisterState(State::Passing, {.OnEnter = [&] { machine.ChangeState(State::Empty); },
                                           .OnExit = [&] { notes += "-passing "; }});
    machine.RegisterState(State::Empty, {});

    machine.Update();
    EXPECT_FALSE(machine.IsCurrentState(State::Idle));
    machine.ChangeState(State::Idle);
    machine.Update();
    // Changing to the current state leaves and re-enters it.
    machine.ChangeState(State::Idle);
    machine.ChangeState(State::Passing);
    machine.Update();
    EXPECT_EQ(notes, "+idle tick -idle +idle -idle -passing ");
    EXPECT_TRUE(machine.IsCurrentState(State::Empty));

    EXPECT_THROW(machine.RegisterState(State::Empty, {}), std::logic_error);
    EXPECT_THROW(machine.ChangeState(State::Unknown), std::out_of_range);
}

}  // namespace
}  // namespace quenvald
