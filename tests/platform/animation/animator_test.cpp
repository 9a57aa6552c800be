/*
 * Plays clips on a small rig and checks the pose they leave on the arm, its skin and its parent.
 * Clip values are relative to the rest pose: moves and turns are added, scales and colours
 * multiplied, while sprites are replaced. Further tests cover fades, transitions, events, layers
 * and switching the rig off. Sixty steps make one second, which the frame counts below rely on.
 */
#include "platform/animation/animator.h"

#include "platform/time/time.h"
#include "support/scene_test.h"

namespace quenvald {
namespace {

constexpr float Near = 1e-3f;
constexpr auto Linear = Curve::Shape::Linear;

struct Skin final : Component {
    Color color{0.5f, 1, 1, 1};
    Sprite sprite{"open"};
};

class AnimatorTest : public SceneTest {
protected:
    // A rest pose away from zero and one tells a value added to it from one that replaces it.
    AnimatorTest() {
        arm.SetLocalPosition({10, 0, 0});
        arm.SetLocalRotation(5);
        arm.SetLocalScale(2);
    }

    SceneObject& rig = NewObject();
    SceneObject& arm = rig.AddChild("Body").AddChild("Arm");
    Skin& skin = arm.Add<Skin>();
};

TEST_F(AnimatorTest, ClipsCountFromTheRestPoseAndGiveItBack) {
    const AnimationClip wave = AnimationClip("Wave")
                                   .Move("Arm", {{0, {0, 0}}, {1, {4, 8}}}, Linear)
                                   .Scale("Arm", {{0, 1}, {1, {3, 1}}}, Linear)
                                   .Turn("Tail", {{0, 90}})
                                   .Show("Body", {{0, false}})
                                   .Multiply<&Skin::color>("Arm", {{0, White}, {1, Transparent}}, Linear)
                                   .Set<&Skin::sprite>("Arm", {{0, "shut"}, {0.9f, "wink"}})
                                   .Then("Idle");
    auto& animator = rig.Add<Animator>(MakeAnimations({.clips = {AnimationClip("Idle"), wave}}));
    EXPECT_FALSE(animator.Play("Dance"));
    animator.Play("Wave");
    // Half of the clip: 10 + 4 / 2 is 12, and the rest scale 2 times 2 is 4. The sprite's second
    // key at 0.9 isn't reached.
    Step(30);
    EXPECT_NEAR(arm.LocalPosition().x, 12, Near);
    EXPECT_NEAR(arm.LocalScale().x, 4, Near);
    EXPECT_EQ(skin.color.r, 0.5f);
    EXPECT_NEAR(skin.color.a, 0.5f, Near);
    EXPECT_EQ(skin.sprite, Sprite("shut"));
    EXPECT_FALSE(arm.IsActiveInHierarchy());

    Wait(1);
    EXPECT_EQ(arm.LocalPosition(), Vec3(10, 0, 0));
    EXPECT_EQ(skin.sprite, Sprite("open"));
    EXPECT_TRUE(arm.IsActiveInHierarchy());

    arm.SetLocalScale(7);
    Step();
    EXPECT_EQ(arm.LocalScale().x, 7);

    animator.Play("Wave");
    // The clip still has tracks for the arm; later steps must cope with its absence.
    arm.Destroy();
    Step(2);
}

TEST_F(AnimatorTest, AnInterruptedFadeDoesNotJump) {
    auto& animator = rig.Add<Animator>(MakeAnimations(
        {.clips = {AnimationClip("Idle").FadeIn(1), AnimationClip("Up").Turn("Arm", {{0, 100}}).FadeIn(1)}}));
    Step();
    animator.Play("Up");
    Step(30);
    EXPECT_NEAR(arm.LocalRotation(), 55, Near);
    // The arm is now 50 above its rest of 5. Fading back starts from there, not from the full 100,
    // so half a second later 25 is left and the arm stands at 30.
    animator.Play("Idle");
    Step(30);
    EXPECT_NEAR(arm.LocalRotation(), 30, Near);
}

TEST_F(AnimatorTest, ParametersSwitchClips) {
    auto& animator = rig.Add<Animator>(MakeAnimations({
        .clips = {AnimationClip("Idle"), AnimationClip("Run"), AnimationClip("Hit").Lasting(0.5f),
                  AnimationClip("Dead").Event(0, "Fell")},
        .transitions = {{.to = "Dead", .when = {IfTrue("Die")}},
                        {.to = "Hit", .when = {IfTriggered("Hit"), IfFalse("Die")}},
                        {.from = "Hit", .to = "Idle", .atEnd = true},
                        {"Idle", "Run", {IfAbove("Speed", 1)}}},
    }));
    int falls = 0;
    animator.onEvent.Subscribe(rig, [&falls] { ++falls; });
    const auto after = [&](int frames) {
        Step(frames);
        return animator.CurrentClip().Text();
    };

    EXPECT_EQ(after(1), "Idle");
    animator.SetFloat("Speed", 2);
    EXPECT_EQ(after(1), "Run");
    for (int hit = 0; hit < 2; ++hit) {
        // The second hit comes 20 frames into a clip of 30 and starts it again; otherwise the clip
        // would be over before the 40th frame.
        animator.SetTrigger("Hit");
        EXPECT_EQ(after(20), "Hit");
    }
    EXPECT_EQ(after(20), "Run");
    animator.SetBool("Die", true);
    EXPECT_EQ(after(20), "Dead");
    EXPECT_EQ(falls, 1);
}

TEST_F(AnimatorTest, ALoopRaisesItsEventsOnceARoundAtItsOwnSpeed) {
    auto& animator = rig.Add<Animator>(
        MakeAnimations({.clips = {AnimationClip("Run").Loop().Event(1, "b").Event(0, "a").SpeedBy("Pace")}}));
    std::string heard;
    animator.onEvent.Subscribe(rig, [&heard](Symbol event) { heard += event.Text(); });
    animator.SetFloat("Pace", 2);
    // At double speed 70 frames cover 2.33 seconds of a one-second loop. At the seam the end's "b"
    // comes before the start's "a".
    Step(70);
    EXPECT_EQ(heard, "ababa");

    Time::SetScale(0);
    Step(30);
    EXPECT_EQ(heard, "ababa");
    animator.unscaledTime = true;
    Step(30);
    EXPECT_EQ(heard, "abababa");
}

TEST_F(AnimatorTest, LayersOverrideOrAddAndAnOverrideSetKeepsThePlace) {
    const Animations unarmed = MakeLayeredAnimations({
        {.clips = {AnimationClip("Run").Turn("Arm", {{0, 10}}).Turn("Body", {{0, 3}})}},
        {.clips = {AnimationClip("None"), AnimationClip("Shoot").Turn("Arm", {{0, 90}}).Move("Arm", {{0, {1, 0}}})}},
        {.clips = {AnimationClip("Lean").Turn("Body", {{-1, -20}, {1, 20}}, Linear).DrivenBy("VelX")},
         .additive = true},
    });
    auto& animator = rig.Add<Animator>(unarmed);
    animator.SetFloat("VelX", 0.5f);
    animator.Play("Shoot");
    // The shooting layer replaces the turn of 10, giving 5 + 90. The additive layer reads VelX in
    // place of time: 0.5 gives 10, on top of Run's 3.
    Step();
    EXPECT_EQ(arm.LocalRotation(), 95);
    EXPECT_EQ(arm.Parent()->LocalRotation(), 13);

    // Shoot goes on playing with its new tracks, and as the new clip has no move, the arm's x
    // returns to 10.
    animator.SetAnimations(unarmed->Overriding({AnimationClip("Shoot").Turn("Arm", {{0, 40}})}));
    Step();
    EXPECT_EQ(arm.LocalRotation(), 45);
    EXPECT_EQ(arm.LocalPosition().x, 10);
    EXPECT_THROW(unarmed->Overriding({AnimationClip("Shot")}), std::invalid_argument);
}

TEST_F(AnimatorTest, APooledRigComesBackFreshUnlessToldOtherwiseWhileOff) {
    auto& animator = rig.Add<Animator>(MakeAnimations({
        .clips = {AnimationClip("Idle"), AnimationClip("Dead").Scale("Arm", {{0, 0}}),
                  AnimationClip("Spawn").Turn("Arm", {{0, 30}})},
        .transitions = {{.to = "Dead", .when = {IfTrue("Die")}}},
    }));
    animator.SetBool("Die", true);
    Step(30);
    // Switching off forgets parameters and clip, so Die can't lead back to Dead.
    rig.SetActive(false);
    rig.SetActive(true);
    EXPECT_EQ(arm.LocalScale().x, 2);
    Step();
    EXPECT_EQ(animator.CurrentClip(), Symbol("Idle"));

    rig.SetActive(false);
    // What is set while off survives activation, and the pose is there before any step.
    animator.Play("Spawn");
    animator.SetBool("Shielded", true);
    rig.SetActive(true);
    EXPECT_EQ(arm.LocalRotation(), 35);
    EXPECT_TRUE(animator.GetBool("Shielded"));
}

}  // namespace
}  // namespace quenvald
