/*
 * Plays haptic patterns and counts the pulses that the test's vibrator felt.
 */
#include "platform/input/haptics.h"

#include "support/scene_test.h"

namespace quenvald {
namespace {

using HapticsTest = SceneTest;

// The pulses are timed without the time scale, or the last two would never come.
TEST_F(HapticsTest, APatternPlaysItsPulsesInTurnEvenWhileTimeStandsStill) {
    Time::SetScale(0);
    App().haptics->Play(HapticPattern::Failure);
    Step();
    EXPECT_EQ(vibrator.felt.size(), 1u);
    Wait(1);
    EXPECT_EQ(vibrator.felt.size(), 3u);
}

TEST_F(HapticsTest, SwitchingOffStopsThePatternAndAllLaterOnes) {
    App().haptics->Play(HapticPattern::Failure);
    App().haptics->SetEnabled(false);
    App().haptics->Play(HapticPattern::HeavyImpact);
    Wait(1);
    // The first pulse is felt during Play, before the switch.
    EXPECT_EQ(vibrator.felt.size(), 1u);
}

}  // namespace
}  // namespace quenvald
