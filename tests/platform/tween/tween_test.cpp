/*
 * Checks tweens and sequences, which change a field or a scene object over the frames of a test
 * scene. The scene runs 60 frames a second, so Step(60) is one second of tween time and the
 * expected values follow by proportion. Callbacks made by Note add marks to a shared string, whose
 * order and length show which of them ran. Tween and Sequence are handles that may outlive what
 * they control.
 */
#include "platform/tween/tween.h"

#include "platform/time/time.h"
#include "support/scene_test.h"

namespace quenvald {
namespace {

constexpr float Near = 1e-4f;

class TweenTest : public SceneTest {
protected:
    // Linear easing makes each expected value a simple share of the way.
    Tween Slide(float to, float seconds) { return TweenField(object, value, to, seconds).SetEase(Ease::Linear); }
    auto Note(char mark) {
        return [this, mark] { notes += mark; };
    }

    SceneObject& object = NewObject();
    float value = 0;
    std::string notes;
};

TEST(EaseTest, NamesLeadToTheUsualFormulas) {
    // A quarter of the way tells the curves apart: OutQuad gives 1 - 0.75 * 0.75 = 0.4375 and
    // InCubic 0.25^3 = 0.015625, while InBack dips below zero.
    const std::pair<const char*, float> atAQuarter[] = {
        {"Linear", 0.25f},      {"InOutSine", 0.14645f}, {"OutQuad", 0.4375f},     {"InCubic", 0.015625f},
        {"OutQuart", 0.68359f}, {"OutQuint", 0.7627f},   {"OutExpo", 0.82322f},    {"InOutCirc", 0.06699f},
        {"InBack", -0.06414f},  {"OutBounce", 0.47266f}, {"OutElastic", 0.91161f}, {"InBounce", 0.02734f},
    };
    for (const auto& [name, expected] : atAQuarter) {
        EXPECT_NEAR(Eased(ParseEase(name).value(), 0.25f), expected, Near) << name;
    }
    EXPECT_EQ(ParseEase("InOutBounce"), Ease::InOutBounce);
    EXPECT_FALSE(ParseEase("Sine"));
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsOnTime) {
    const Tween tween = Slide(20, 1).SetDelay(0.5f).OnComplete(Note('c'));
    Step(10);
    // This falls within the delay of 30 frames and still has to count as the start. At frame 60
    // the slide is half way from 10 to 20, which is 15.
    value = 10;
    EXPECT_TRUE(IsTweening(object));
    Step(50);
    EXPECT_NEAR(value, 15, Near);
    Step(30);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(notes, "c");
    EXPECT_TRUE(tween.IsFinished());
    EXPECT_FALSE(IsTweening(object));
}

TEST_F(TweenTest, YoyoFollowsACurveThereAndBack) {
    // The curve reaches 1 at half time and stays there. At frame 105 the way back has 15 of its 60
    // frames left, so the curve is read at 0.25 and gives 0.5: 2 + 8 * 0.5 = 6.
    Slide(10, 1).From(2).SetEase(Curve::Linear({{0, 0}, {0.5f, 1}})).SetLoops(2, Tween::Loop::Yoyo);
    EXPECT_EQ(value, 2);
    Step(105);
    EXPECT_NEAR(value, 6, Near);
    Step(15);
    EXPECT_EQ(value, 2);
}

TEST_F(TweenTest, DiesSilentlyWithItsTarget) {
    SceneObject& doomed = NewObject();
    const Tween alone = TweenScale(doomed, 2, 1).OnComplete(Note('x'));
    const Sequence survivor = StartSequence(object).Append(TweenRotation(doomed, 90, 1).OnComplete(Note('x')));
    survivor.AppendCallback(Note('s'));
    StartSequence(doomed).Append(Slide(60, 1)).OnComplete(Note('x'));
    // The object still lasts through the next frame, so the slide in its sequence moves by 60 / 60
    // = 1 and then stops. The sequence on the living object carries on past its lost tween and
    // reaches its own callback.
    doomed.Destroy();
    Step();

    EXPECT_TRUE(alone.IsFinished());
    // Completing a tween that died with its target must not run its callback after all.
    alone.Complete();
    Wait(2);
    EXPECT_EQ(notes, "s");
    EXPECT_NEAR(value, 1, Near);
}

TEST_F(TweenTest, AnOldHandleCannotTouchTheTweenThatTookItsPlace) {
    const Tween old = Slide(1, 0);
    Step();
    const Tween fresh = Slide(5, 1);
    // The handle belongs to a finished tween. If it reached the fresh one, the delay or the kill
    // would keep value from arriving at 5.
    old.SetDelay(9).From(3).Kill();
    Step(60);
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(fresh.IsFinished());
}

TEST_F(TweenTest, KillsAndCompletesByTargetOnly) {
    std::vector<SceneObject*> crowd;
    for (int i = 0; i < 2000; ++i) {
        TweenScale(*crowd.emplace_back(&NewObject()), 2, 1);
    }
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        ASSERT_TRUE(IsTweening(*crowd[i]));
        i % 2 == 0 ? KillTweens(*crowd[i]) : CompleteTweens(*crowd[i]);
        ASSERT_FALSE(IsTweening(*crowd[i]));
        // Killing leaves the scale where it was, at 1, while completing jumps to the end value 2.
        ASSERT_EQ(crowd[i]->LocalScale().x, i % 2 == 0 ? 1 : 2);
    }
}

TEST_F(TweenTest, CallbacksMayStartKillAndCompleteAnyTween) {
    Tween first;
    Tween victim;
    // The first tween completes itself from its own update, so its callback runs while the step is
    // still working through the tweens. It kills the victim before its turn, hence no x, and
    // starts 100 more without disturbing the tween that notes 2.
    first = Slide(1, 1).OnUpdate([&] { first.Complete(); }).OnComplete([&] {
        notes += '1';
        victim.Kill();
        for (int i = 0; i < 100; ++i) {
            TweenScale(object, 3, 0);
        }
    });
    victim = Slide(2, 0).OnComplete(Note('x'));
    TweenRotation(object, 5, 0).OnComplete(Note('2'));
    Step();
    EXPECT_EQ(notes, "12");
    EXPECT_EQ(value, 1);
    // Tweens started during a step wait for the next one, even if they take no time.
    EXPECT_EQ(object.LocalScale().x, 1);
    Step();
    EXPECT_EQ(object.LocalScale().x, 3);
}

TEST_F(TweenTest, TheDefaultClockAppliesToLaterTweens) {
    Time::SetScale(0);
    Slide(1, 0.1f);
    // The default is read when a tween is started, so the slide above stays on the stopped clock
    // and only the scaling runs.
    SetTweensUnscaledByDefault(true);
    TweenScale(object, 2, 0.1f);
    Wait(1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(object.LocalScale().x, 2);
}

TEST_F(TweenTest, ASequenceKeepsItsTimeline) {
    // Without the delay, the first slide fills second 0 to 1, b follows at 1, the pause lasts
    // until 2, and the slide back starts there together with the scaling. After 195 frames, less 1
    // second of delay, the timeline stands at 2.25, so value is 10 - 2.5 = 7.5 and c is still to
    // come.
    const Sequence sequence = StartSequence(object).Append(Slide(10, 1)).AppendCallback(Note('b')).AppendInterval(1);
    sequence.Append(Slide(0, 1)).Join(TweenScale(object, 2, 0.5f).OnComplete(Note('c')));
    sequence.Insert(0.1f, TweenRotation(object, 9, 0.1f).OnComplete(Note('a'))).SetDelay(1).OnComplete(Note('d'));
    Step(90);
    EXPECT_NEAR(value, 5, Near);
    Step(105);
    EXPECT_NEAR(value, 7.5f, Near);
    EXPECT_EQ(notes, "ab");
    // Completing runs the callbacks that are still due, in the order of the timeline.
    sequence.Complete();
    EXPECT_EQ(value, 0);
    EXPECT_EQ(notes, "abcd");
}

TEST_F(TweenTest, ALoopingSequenceStartsOverUntilItsOwnCallbackKillsIt) {
    const Sequence sequence = StartSequence(object);
    sequence.Append(Slide(10, 1)).AppendCallback([&] {
        notes += 'l';
        // The second l comes when the first slide of the second round has ended, so the kill
        // leaves value at 10 and the slide to 20 does not start again.
        if (notes.size() == 2) sequence.Kill();
    });
    sequence.Append(Slide(20, 1)).SetLoops(Tween::Forever);
    Step(150);
    // Each round takes 2 seconds, so after 2.5 the first slide is half way again, from its
    // original start at 0.
    EXPECT_NEAR(value, 5, Near);
    Wait(5);
    EXPECT_EQ(notes, "ll");
    EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, OverlappingPunchesAndShakesComeBackToRest) {
    object.SetLocalPosition({3, 4, 5});
    for (int i = 0; i < 3; ++i) {
        PunchScale(object, Vec3(0.2f), 0.3f, 15, 0);
        ShakePosition(object, 10, 0.3f);
        // Two frames are far less than the 18 that each effect lasts, so the next round starts
        // while the object is displaced. If that state were taken for its rest, the object would
        // not come back to where it began.
        Step(2);
        EXPECT_GT(object.LocalScale().x, 1.1f);
        EXPECT_NE(object.LocalPosition(), Vec3(3, 4, 5));
    }
    Wait(1);
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    EXPECT_EQ(object.LocalPosition(), Vec3(3, 4, 5));
}

TEST_F(TweenTest, ARoutineWaitsForIt) {
    struct Waiter final : Component {
        Routine GrowThenHide() {
            co_await TweenScale(Object(), 2, 0.5f);
            Object().SetActive(false);
        }
    };
    auto& waiter = object.Add<Waiter>();
    waiter.StartRoutine(waiter.GrowThenHide());
    // Half a second is 30 frames: the routine must still be waiting after 29 and have gone on by
    // 31.
    Step(29);
    EXPECT_TRUE(object.IsActiveSelf());
    Step(2);
    EXPECT_FALSE(object.IsActiveSelf());
}

}  // namespace
}  // namespace quenvald
