/*
 * Checks the random generator's sequence, its ranges and its spread, and that the global, cosmetic
 * and identifier streams don't disturb one another. The tests of the shared streams launch a
 * simulation first.
 */
#include "platform/core/random.h"

#include <climits>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "platform/host/simulation.h"

namespace quenvald {
namespace {

TEST(RandomTest, TheSequenceOfASeedNeverChanges) {
    RandomGenerator random(1234567);
    EXPECT_EQ(random.NextBits(), 6457827717110365317u);
    EXPECT_EQ(random.NextBits(), 3203168211198807973u);
}

TEST(RandomTest, IntegerRangesAreEvenAndLeaveOutTheUpperBound) {
    RandomGenerator random;
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) {
        // The upper bound 2 must never come up, and three values share 3000 draws, about 1000
        // each.
        ++counts[random.Range(-1, 2)];
    }
    using namespace testing;
    const auto aThird = AllOf(Gt(900), Lt(1100));
    EXPECT_THAT(counts, ElementsAre(Pair(-1, aThird), Pair(0, aThird), Pair(1, aThird)));

    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, -4), 4);
    // The width of this range doesn't fit in an int.
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
    const std::vector<int> empty;
    EXPECT_THROW(random.Pick(empty), std::out_of_range);
}

TEST(RandomTest, PointsFillTheCircleEvenly) {
    RandomGenerator random;
    int inInnerCircle = 0;
    Vec2 sum(0);
    for (int i = 0; i < 4000; ++i) {
        const Vec2 point = random.InsideCircle(20);
        ASSERT_LE(glm::length(point), 20.001f);
        // Half the radius holds a quarter of the area, 1000 of 4000 points; an evenly drawn radius
        // would put 2000 there.
        inInnerCircle += glm::length(point) < 10;
        sum += point;
    }
    EXPECT_NEAR(inInnerCircle, 1000, 100);
    EXPECT_LT(glm::length(sum / 4000.0f), 0.5f);
}

TEST(RandomTest, ARestoredStateRepeatsWhateverTheOtherStreamsDrew) {
    Simulation simulation;
    simulation.Launch();
    // A copy of the generator is its saved state.
    const RandomGenerator saved = Random::Global();
    const float first = Random::Value();

    Random::Seed(7);
    Random::Global() = saved;
    Random::Cosmetic().Value();
    Random::NewGuid();
    EXPECT_EQ(Random::Value(), first);
}

TEST(RandomTest, GuidsRepeatOnlyWithTheWholeSimulation) {
    const auto play = [] {
        Simulation simulation;
        std::vector<std::string> guids;
        for (int launch = 0; launch < 2; ++launch) {
            simulation.Launch();
            for (int i = 0; i < 2; ++i) {
                // Seeding the global stream again must not bring back an earlier identifier, so
                // four different ones are expected.
                Random::Seed(7);
                guids.push_back(Random::NewGuid());
            }
        }
        return guids;
    };
    const std::vector<std::string> guids = play();
    EXPECT_EQ(play(), guids);
    EXPECT_EQ(std::set(guids.begin(), guids.end()).size(), 4u);
    EXPECT_THAT(guids, testing::Each(testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}")));
}

}  // namespace
}  // namespace quenvald
