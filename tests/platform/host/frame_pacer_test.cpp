/*
 * Checks against the real clock that higher target rates are held to sixty frames a second.
 */
#include "platform/host/frame_pacer.h"

#include <gtest/gtest.h>

namespace quenvald {
namespace {

TEST(FramePacerTest, NoTargetRateRunsTheGameFasterThanSixtyFramesASecond) {
    FramePacer pacer;
    // Starts the schedule, so that the four timed waits are full frames.
    pacer.WaitForFrame(60);
    const auto start = std::chrono::steady_clock::now();
    for (const int rate : {240, 1000, 144, 120}) {
        pacer.WaitForFrame(rate);
    }
    const std::chrono::duration<float> elapsed = std::chrono::steady_clock::now() - start;
    // Half a frame of slack.
    EXPECT_GE(elapsed.count(), 3.5f / 60);
}

}  // namespace
}  // namespace quenvald
