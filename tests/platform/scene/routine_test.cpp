/*
 * Checks on which frame routines go on, and what stops them. The actor offers small routines that
 * write a letter with the current frame number, so one string shows both order and timing. The
 * fixture links the actor to that string before a test starts any of them; the tests then step
 * frames, pause time, switch objects off or relaunch.
 */
#include "platform/time/time.h"
#include "support/scene_test.h"

namespace quenvald {
namespace {

struct Actor final : Component {
    void Note(char what) { *notes += what + std::to_string(Time::FrameCount()) + ' '; }

    Routine WaitForEverything() {
        Note('a');
        co_await EndOfFrame;
        Note('b');
        co_await EndOfFrame;
        Note('c');
        co_await NextFrame;
        Note('d');
        co_await Sleep(0.5f);
        Note('e');
    }

    Routine Sleep(float seconds) {
        co_await Seconds(seconds);
        Note('s');
    }

    Routine SleepInRealTime(float seconds) {
        co_await RealSeconds(seconds);
        Note('r');
    }

    // After switching its own object off and on it still runs as far as its next wait, and ends
    // there although the object is active again.
    Routine Flicker() {
        co_await NextFrame;
        Object().SetActive(false);
        Object().SetActive(true);
        Note('f');
        co_await NextFrame;
        Note('!');
    }

    // The argument lives as long as the routine, so its deleter runs while the routine is being
    // cleared away.
    Routine Hold(std::shared_ptr<void> /*held*/) { co_await Seconds(100); }

    Routine Skip() {
        co_await Routine();
        Note('k');
    }

    Routine Fail() {
        co_await NextFrame;
        throw std::runtime_error("broken");
    }

    std::string* notes = nullptr;
};

class RoutineTest : public SceneTest {
protected:
    RoutineTest() { actor.notes = &notes; }

    std::string notes;
    Actor& actor = NewObject().Add<Actor>();
};

TEST_F(RoutineTest, EachWaitEndsOnItsFrame) {
    const RoutineHandle routine = actor.StartRoutine(actor.WaitForEverything());
    Wait(1);
    // A routine runs up to its first wait inside StartRoutine, hence a0. Half a second is thirty
    // frames, from 3 to 33, and the outer routine goes on in the very frame in which the inner one
    // ends.
    EXPECT_EQ(notes, "a0 b1 c2 d3 s33 e33 ");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, OnlyRealTimeGoesOnInAPause) {
    Time::SetScale(0);
    actor.StartRoutine(actor.Sleep(0.1f));
    actor.StartRoutine(actor.SleepInRealTime(0.1f));
    Step(10);
    Time::SetScale(1);
    Step(10);
    // A tenth of a second is six frames. Game time only starts to count after the ten paused
    // frames, so its sleep ends on frame 16.
    EXPECT_EQ(notes, "r6 s16 ");
}

TEST_F(RoutineTest, OneThatDeactivatesItsOwnOwnerEndsAtItsNextWait) {
    actor.StartRoutine(actor.Flicker());
    actor.StartRoutine(actor.Sleep(0));
    Step(5);
    // The sleep of the same owner is stopped as well, so it leaves no note.
    EXPECT_EQ(notes, "f1 ");
}

TEST_F(RoutineTest, ADelayedCallOutlastsDeactivationButNotDestruction) {
    actor.CallAfter(0.1f, [&] {
        actor.Note('x');
        actor.Object().Destroy();
    });
    actor.CallAfter(0.1f, [&] { notes += "stopped"; }).Stop();
    actor.CallAfter(0.2f, [&] { notes += "too late"; });
    actor.Object().SetActive(false);
    // A routine cannot be started on an inactive object, while calls already scheduled go on
    // counting.
    EXPECT_FALSE(actor.StartRoutine(actor.Sleep(0)).IsRunning());
    Wait(1);
    EXPECT_EQ(notes, "x6 ");
}

TEST_F(RoutineTest, AnEmptyOneIsOverAtOnce) {
    EXPECT_FALSE(actor.StartRoutine({}).IsRunning());
    actor.StartRoutine(actor.Skip());
    EXPECT_EQ(notes, "k0 ");
}

TEST_F(RoutineTest, TheLocalsOfAnEndedOneMayStartAndStopOthers) {
    // A shared_ptr made from null with a deleter still calls that deleter when its last owner
    // goes, so any action can be tied to the end of a routine.
    const auto onRelease = [](auto action) { return std::shared_ptr<void>(nullptr, [action](void*) { action(); }); };
    actor.StartRoutine(actor.Hold(onRelease([&] { actor.StartRoutine(actor.Sleep(0)); }))).Stop();
    Step(2);
    EXPECT_EQ(notes, "s2 ");

    // Also while the application dies without having quit.
    const RoutineHandle other = actor.StartRoutine(actor.Sleep(100));
    // Either routine may be cleared away first when the application goes, so stopping the other
    // must do no harm in either order.
    actor.StartRoutine(actor.Hold(onRelease([other] { other.Stop(); })));
    Launch();
}

TEST_F(RoutineTest, AnExceptionReachesTheFrameLoopAndEndsTheRoutine) {
    actor.StartRoutine(actor.Fail());
    EXPECT_THROW(Step(), std::runtime_error);
    // The routine that threw is over, so the next frame runs undisturbed.
    EXPECT_NO_THROW(Step());
}

}  // namespace
}  // namespace quenvald
