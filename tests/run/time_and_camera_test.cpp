/*
 * Steps small scenes through set stretches of time and checks what reacts: the slow-motion factor,
 * the camera's fit under shakes, a damped follower and the frame-rate monitor. Time::Scale and
 * GameTime's factor are separate shared state, which the tests set to tell the clocks apart.
 */
#include "platform/graphics/camera.h"
#include "platform/time/time.h"
#include "progression/catalog/ultimate_data.h"
#include "run/camera/camera_auto_scale.h"
#include "run/camera/camera_shake_controller.h"
#include "run/camera/damp_constraint.h"
#include "run/camera/perf_monitor.h"
#include "run/time/game_time.h"
#include "run/time/slow_motion_controller.h"
#include "support/scene_test.h"

namespace quenvald {
namespace {

using RunTimeTest = SceneTest;
using RunCameraTest = SceneTest;

TEST_F(RunTimeTest, AnEpisodeRunsInRealTimeAndEndsWithItsScene) {
    SlowMotionData episode;
    episode.timeScale = 0.2f;
    auto& controller = SceneRoot().AddChild("SlowMotion").Add<SlowMotionController>();

    // A scale of 0 stops scaled time, so the factor can only move if the episode counts real
    // seconds. After 0.5 s it is halfway from 1 to 0.2, which is 0.6.
    Time::SetScale(0);
    controller.StartSlowMotion(episode);
    for (const auto& [seconds, factor] : {std::pair(0.5f, 0.6f), {3.0f, 0.2f}, {1.0f, 0.6f}, {1.0f, 1.0f}}) {
        Wait(seconds);
        EXPECT_NEAR(GameTime::TimeScale(), factor, 0.02f);
        EXPECT_EQ(GameTime::StepScale(), 0);
    }

    episode.infinite = true;
    controller.StartSlowMotion(episode);
    Wait(10);
    EXPECT_FLOAT_EQ(GameTime::TimeScale(), 0.2f);

    controller.Object().Destroy();
    Step();
    EXPECT_EQ(GameTime::TimeScale(), 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RunCameraTest, TheFitSurvivesOverlappingShakesOnAnyScreen) {
    SceneObject& rig = SceneRoot().AddChild("Rig");
    const auto& camera = rig.AddChild("Camera").Add<Camera>();
    auto& fit = rig.Add<CameraAutoScale>();
    fit.referenceWidth = 360;
    fit.floorShareOfScreen = 0.2f;
    CameraShakeData jolt;
    jolt.duration = 0.3f;
    jolt.strength = 10;

    for (const float height : {1280.0f, 1680.0f}) {
        App().screen.size = {720, height};
        // The shakes start 4 frames apart but last 0.3 s, so a later one begins with the camera
        // already displaced and must not take that for its rest position.
        for (int i = 0; i < 3; ++i) {
            rig.FindOrAdd<CameraShakeController>().Shake(jolt);
            Step(4);
        }
        EXPECT_NE(camera.Object().LocalPosition(), Vec3(0));
        Wait(0.5f);
        // At 720 / 360 = 2 pixels per unit, x = 180 lands on the right edge; a floor share of 0.2
        // puts y = 0 at 256 of 1280.
        const Vec2 rightEndOfFloor = camera.WorldToScreen({180, 0, 0});
        EXPECT_NEAR(rightEndOfFloor.x, 720, 0.01f);
        EXPECT_NEAR(rightEndOfFloor.y, height / 5, 0.01f);
    }
}

TEST_F(RunCameraTest, AFollowerKeepsItsOffsetOnTheFightsClock) {
    SceneObject& leader = SceneRoot().AddChild("Leader");
    SceneObject& follower = SceneRoot().AddChild("Follower");
    follower.SetPosition({0, 5, 0});
    follower.Add<DampConstraint>().target = leader;
    Step();

    leader.SetPosition({60, 0, 0});
    GameTime::ChangeTimeScale(0.5f);
    Step();
    // One frame at half speed covers 60 * 0.5 / 60 = 0.5 of the gap.
    EXPECT_NEAR(follower.Position().x, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(follower.Position().y, 5);
}

TEST_F(RunCameraTest, OnlyALastingDropCounts) {
    auto& monitor = SceneRoot().AddChild("Monitor").Add<PerfMonitor>();
    monitor.Construct();
    // A scale of 60 / 25 = 2.4 stretches each frame to 0.04 s, so 4 s take 100 steps.
    const auto runAt = [this](float rate, float seconds) {
        Time::SetScale(60 / rate);
        Step(RoundToInt(rate * seconds));
    };

    // Time below 50 adds up to 5.9 s here, too short to count, and to 9.9 s after the next run.
    // The 45 breaks the stretch below 30, which reaches 8 s only with the last run at 25.
    runAt(25, 4);
    runAt(45, 1.9f);
    EXPECT_EQ(monitor.GetLowestContinuousFPSDrop(), std::nullopt);
    runAt(25, 4);
    EXPECT_EQ(monitor.GetLowestContinuousFPSDrop(), PerfMonitor::FPSDropThreshold::FPS50);
    runAt(25, 4);
    runAt(60, 10);
    EXPECT_EQ(monitor.GetLowestContinuousFPSDrop(), PerfMonitor::FPSDropThreshold::FPS30);
}

}  // namespace
}  // namespace quenvald
