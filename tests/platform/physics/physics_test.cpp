/*
 * Tests collision from the bare outlines up to the messages that components receive. Shapes are
 * compared by hand-picked cases, and the pair finder against a plain test of every pair. The
 * fixture then places balls whose touchers write into one shared list, which is emptied at each
 * step, so a test sees the exact messages of that step and their order. Many of these tests change
 * the scene between steps or inside a handler.
 */
#include "platform/physics/physics.h"

#include <functional>
#include <random>

#include <gmock/gmock.h>

#include "platform/physics/rigid_body.h"
#include "support/scene_test.h"

namespace quenvald {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

// Writes "a+b" when its object a meets b, and "a-b" when they part.
struct Toucher final : Component {
    explicit Toucher(Lines& lines) : heard(lines) {}

    void TriggerEntered(Collider& other) override {
        // The line is written before the action runs, so whatever the action sets off is noted
        // after it.
        heard.push_back(Object().name + '+' + other.Object().name);
        if (onEnter) onEnter();
    }
    void TriggerExited(Collider& other) override { heard.push_back(Object().name + '-' + other.Object().name); }

    Lines& heard;
    std::function<void()> onEnter;
};

class PhysicsTest : public SceneTest {
protected:
    SceneObject& Ball(std::string name, int layer = 0, float x = 0) {
        SceneObject& object = NewObject(std::move(name));
        object.layer = layer;
        object.SetPosition({x, 0, 0});
        object.Add<CircleCollider>(5.0f);
        object.Add<Toucher>(_heard);
        return object;
    }

    // Exchanging the list for an empty one keeps the messages of one step out of the next.
    Lines HeardInAStep() {
        Step();
        return std::exchange(_heard, {});
    }

private:
    Lines _heard;
};

TEST(CollisionShapeTest, OverlapsByTheTrueOutlineAndNotByTheBounds) {
    const Vec2 diagonal = Normalized(Vec2(1, 1));
    const CollisionShape circle{.radius = 5};
    const CollisionShape box{.halfSize = {5, 5}};
    const CollisionShape plank{.halfSize = {10, 1}, .across = diagonal};
    const struct {
        CollisionShape a, b;
        Vec2 apart;
        bool overlap;
    } cases[] = {
        {circle, circle, {10, 0}, true}, {circle, circle, {8, 8}, false}, {box, circle, {8, 8}, true},
        {box, circle, {9, 9}, false},    {plank, circle, {9, 9}, true},   {plank, circle, {-5, 5}, false},
        {box, box, {9, -9}, true},       {box, plank, {11, 11}, true},    {box, plank, {-7, 7}, false},
        {box, plank, {13, 7}, false},
    };
    for (auto [a, b, apart, overlap] : cases) {
        b.centre = apart;
        EXPECT_EQ(a.Overlaps(b), overlap) << apart.x << ", " << apart.y;
        // Asked both ways round, since the answer must not depend on which shape is asked.
        EXPECT_EQ(b.Overlaps(a), overlap) << apart.x << ", " << apart.y;
    }
}

TEST(OverlapFinderTest, FindsExactlyWhatTestingEveryPairFinds) {
    std::mt19937 generator(1);
    const auto upTo = [&](std::mt19937::result_type limit) {
        // Yields multiples of 1/16 from 0 up to just below the limit, which a float holds exactly.
        // With the fixed seed each run sees the same shapes.
        return static_cast<float>(generator() % (limit * 16)) / 16;
    };
    const LayerTable table{LayerMask::Of(0, 1), LayerMask::Of(0, 2), LayerMask::Of(1)};

    OverlapFinder finder;
    // One finder serves a large, a tiny and a middling set in turn, so anything that Clear left
    // behind would show.
    for (const std::uint32_t count : {400u, 3u, 60u}) {
        std::vector<CollisionShape> shapes(count);
        finder.Clear();
        for (std::uint32_t i = 0; i < count; ++i) {
            // One shape has no valid position when there are more than seven. It must not disturb
            // the pairs of the others.
            shapes[i].centre = {i == 7 ? NAN : upTo(count) - 100, upTo(200)};
            if (i % 2 == 0) {
                // Every fiftieth shape may be ten times as large as the other circles, so that
                // sizes are badly mixed.
                shapes[i].radius = upTo(i % 50 == 0 ? 120 : 12);
            } else {
                shapes[i].halfSize = {upTo(20), upTo(8)};
                shapes[i].across = Affine::From({}, upTo(360), Vec2(1)).xAxis;
            }
            finder.Add(shapes[i], i % 3);
        }

        std::vector<OverlapFinder::Pair> expected;
        for (std::uint32_t a = 0; a < count; ++a) {
            for (std::uint32_t b = a + 1; b < count; ++b) {
                if (table[a % 3].Contains(b % 3) && shapes[a].Overlaps(shapes[b])) expected.push_back({a, b});
            }
        }
        // The comparison includes the order: pairs sorted by first and then second index, each
        // once, the smaller index first.
        EXPECT_TRUE(std::ranges::equal(finder.Find(table), expected)) << count;
    }
}

TEST_F(PhysicsTest, BoundsFollowTheObjectAlsoWhileItIsInactive) {
    SceneObject& object = NewObject();
    object.SetActive(false);
    auto& box = object.Add<BoxCollider>(Vec2(10, 4));
    box.offset = {1, 0};
    auto& circle = object.Add<CircleCollider>(5.0f);
    object.SetPosition({100, 50, 0});
    object.SetLocalScale({-2, 3, 1});
    object.SetRotation(90);

    // The offset {1, 0} scaled by -2 gives {-2, 0}, and turning it by 90 degrees gives {0, -2},
    // hence {100, 48}. The box's sides become 20 and 12 and change places. The circle takes the
    // larger scale, 3, for a diameter of 30. No step runs in between, so the values must be up to
    // date when asked for.
    EXPECT_LT(glm::distance(box.Bounds().Centre(), Vec2(100, 48)), 1e-3f);
    EXPECT_LT(glm::distance(box.WorldSize(), Vec2(12, 20)), 1e-3f);
    EXPECT_LT(glm::distance(circle.WorldSize(), Vec2(30, 30)), 1e-3f);
}

TEST_F(PhysicsTest, ReportsEachContactOnceAndOnlyBetweenLayersThatTouch) {
    ThePhysics().SetTouchingLayers({{1, 2}});
    SceneObject& a = Ball("a", 2);
    // Its collider stays in play, so c still hears of b while b itself writes nothing.
    Ball("b", 2).Get<Toucher>().SetComponentEnabled(false);
    Ball("c", 1);
    Ball("d", 2, 100);

    // The lower layer hears first: c on layer 1 comes before a on layer 2, although a was made
    // earlier.
    EXPECT_THAT(HeardInAStep(), ElementsAre("c+a", "a+c", "c+b"));
    EXPECT_THAT(HeardInAStep(), IsEmpty());
    a.SetPosition({100, 0, 0});
    // At its new place a overlaps d, but both are on layer 2, which does not touch itself.
    EXPECT_THAT(HeardInAStep(), ElementsAre("c-a", "a-c"));
}

TEST_F(PhysicsTest, ABulletThatStopsItselfHitsExactlyOneEnemyWhicheverHearsFirst) {
    ThePhysics().SetTouchingLayers({{0, 1}, {1, 2}});
    Ball("enemy", 1);
    Ball("other", 1);
    // On layer 0 the bullet hears before the enemy, on layer 2 after it. In both cases the contact
    // is told to both sides, the second enemy hears nothing, and the switched-off bullet does not
    // hear the parting.
    for (const int layer : {0, 2}) {
        SceneObject& bullet = Ball("bullet", layer);
        bullet.Get<Toucher>().onEnter = [&bullet] { bullet.SetActive(false); };
        EXPECT_THAT(HeardInAStep(), testing::UnorderedElementsAre("bullet+enemy", "enemy+bullet"));
        EXPECT_THAT(HeardInAStep(), ElementsAre("enemy-bullet"));
    }
}

TEST_F(PhysicsTest, AnObjectSwitchedOffAndOnBeginsAnew) {
    SceneObject& a = Ball("a");
    SceneObject& b = Ball("b");
    const auto recycle = [&b] {
        b.SetActive(false);
        b.SetActive(true);
    };
    HeardInAStep();

    recycle();
    // The old contact ends for both and a new one begins, although b was back before the step and
    // never moved.
    EXPECT_THAT(HeardInAStep(), ElementsAre("a-b", "b-a", "a+b", "b+a"));

    recycle();
    a.Get<Toucher>().onEnter = recycle;
    // Here b is recycled again between the two halves of the new contact, so its half is dropped.
    EXPECT_THAT(HeardInAStep(), ElementsAre("a-b", "b-a", "a+b")) << "b's new life was not touched";
}

TEST_F(PhysicsTest, AColliderRemovedInsideAContactFinishesThatContactAndNoOther) {
    ThePhysics().SetTouchingLayers({{0, 1}});
    SceneObject& a = Ball("a");
    SceneObject& b = Ball("b", 1);
    SceneObject& c = Ball("c", 1);
    a.Get<Toucher>().onEnter = [&] {
        a.Get<Collider>().RemoveComponent();
        c.Destroy();
    };
    // The contact under way is still told to b and then ended within the same step. The contact
    // with c never begins.
    EXPECT_THAT(HeardInAStep(), ElementsAre("a+b", "b+a", "a-b", "b-a"));
    EXPECT_THAT(HeardInAStep(), IsEmpty());

    Ball("d");
    b.Destroy();
    // Destruction waits for the end of the frame, so b still takes part in this step. Afterwards
    // only d hears the parting.
    EXPECT_THAT(HeardInAStep(), ElementsAre("d+b", "b+d", "d-b"));
}

TEST_F(PhysicsTest, HandlersMayMoveAndCreateColliders) {
    ThePhysics().SetTouchingLayers({{0, 1}});
    SceneObject& a = Ball("a");
    SceneObject& b = Ball("b", 1);
    SceneObject& c = Ball("c", 1);
    b.Get<Toucher>().onEnter = [&] {
        c.SetPosition({100, 0, 0});
        Ball("new", 1);
    };
    // By the time the contact of a and c would be told, c has moved away, so it is left out. The
    // new ball joins in the next step.
    EXPECT_THAT(HeardInAStep(), ElementsAre("a+b", "b+a"));

    c.SetPosition(a.Position());
    EXPECT_THAT(HeardInAStep(), ElementsAre("a+c", "c+a", "a+new", "new+a"));
}

TEST_F(PhysicsTest, ABodyFliesSleepsAndComesToRestOnItsFloor) {
    SceneObject& coin = NewObject();
    auto& body = coin.Add<RigidBody>();
    body.gravity = 600;
    body.floor = 0;
    body.SetVelocity({60, 300});
    Wait(0.5f);
    const Vec3 top = coin.Position();
    // After half a second x is 60 * 0.5 = 30 and y is 300 * 0.5 - 600 * 0.5 * 0.5 / 2 = 75. The
    // upward speed is then used up, so this is the top of the flight; the margin allows for finite
    // steps.
    EXPECT_LT(glm::distance(top, Vec3(30, 75, 0)), 4);

    body.Sleep();
    Wait(1);
    EXPECT_EQ(coin.Position(), top);

    // Setting a velocity wakes the body. The fall from 75 takes half a second, so the next check
    // comes a quarter of a second after it lands.
    body.SetVelocity({60, 0});
    Wait(0.75f);
    EXPECT_GT(coin.Position().y, 10) << "it bounces";
    Wait(3);
    EXPECT_NEAR(coin.Position().y, 0, 0.1f);
    EXPECT_NEAR(body.Velocity().x, 0, 0.1f);
}

}  // namespace
}  // namespace quenvald
