/*
 * Samples curves to check that points may be given out of order, that the end values hold outside
 * them, and how neighbouring points are joined.
 */
#include "platform/animation/curve.h"

#include <gtest/gtest.h>

namespace quenvald {
namespace {

TEST(CurveTest, ASmoothCurveMeetsItsPointsWithoutOvershootOrHalt) {
    const Curve curve{{2, 10}, {0, 0}, {1, 9}, {3, 0}};
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(1), 9);
    EXPECT_EQ(curve.Evaluate(4), 0);
    for (int i = 0; i < 100; ++i) {
        const float time = static_cast<float>(i) / 50;
        EXPECT_LT(curve.Evaluate(time), curve.Evaluate(time + 0.02f)) << time;
    }
    // More than 0.02 in 0.02 of time: the curve still climbs while passing its middle point.
    EXPECT_GT(curve.Evaluate(1.01f) - curve.Evaluate(0.99f), 0.02f);
}

TEST(CurveTest, TwoPointsAtOneTimeMakeAJump) {
    const Curve curve = Curve::Linear({{0, 0}, {1, 2}, {1, 5}});
    EXPECT_EQ(curve.Evaluate(0.25f), 0.5f);
    EXPECT_EQ(curve.Evaluate(1), 5);
}

}  // namespace
}  // namespace quenvald
