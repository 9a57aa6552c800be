/*
 * Draws lines and trails and measures the rectangle that their vertices cover. Because a world
 * unit is a pixel here, the expected sizes follow directly from the points and the distance flown.
 */
#include <glm/common.hpp>

#include "platform/effects/line_renderer.h"
#include "platform/effects/trail_renderer.h"
#include "platform/graphics/graphics.h"
#include "support/scene_test.h"

namespace quenvald {
namespace {

// Seen through a camera for which a world unit is a pixel.
class RibbonTest : public SceneTest {
protected:
    // With a field of view of 90 degrees, half the visible height equals the distance, so a camera
    // half the reference height away sees exactly that height at z = 0.
    RibbonTest() {
        SceneObject& camera = NewObject("Camera");
        camera.Add<Camera>().fieldOfView = 90;
        camera.SetPosition({ReferenceSize / 2.0f, -ReferenceSize.y / 2});
    }

    // The rectangle around all that is drawn.
    static Rect Painted() {
        App().Draw();
        const auto vertices = App().graphics->drawList.Vertices();
        if (vertices.empty()) return {};
        // Starts at the first vertex, since an empty rectangle at the origin would pull the origin
        // into the bounds.
        Rect bounds{vertices.front().position, vertices.front().position};
        for (const auto& vertex : vertices) {
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        }
        return bounds;
    }
};

// The line runs from x = 100 to 400 and reaches half its width, 5, past each end. The first two
// points are the same, so with just those left there is no length to draw.
TEST_F(RibbonTest, ALineThatRepeatsAPointAndDoublesBackGrowsNoSpikes) {
    SceneObject& object = NewObject();
    object.SetPosition({100, 200, 0});
    auto& line = object.Add<LineRenderer>(RibbonStyle{.width = 10});
    line.useWorldSpace = false;
    line.points = {{0, 0, 0}, {0, 0, 0}, {300, 0, 0}, {0, 0, 0}};

    EXPECT_LT(glm::distance(Painted().min, Vec2(95, 195)), 1);
    EXPECT_LT(glm::distance(Painted().max, Vec2(405, 205)), 1);

    line.points.resize(2);
    EXPECT_TRUE(Painted().IsEmpty());
}

// At 4 units a frame, a trail of 0.25 seconds is 60 units long, which is 15 frames. The first 20
// frames therefore fill it.
TEST_F(RibbonTest, ATrailKeepsItsLengthHoldsInAPauseAndRunsOut) {
    SceneObject& object = NewObject();
    object.SetPosition({50, 300, 0});
    auto& trail = object.Add<TrailRenderer>(0.25f);
    const auto fly = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            object.SetPosition(object.Position() + Vec3(4, 0, 0));
            Step();
        }
    };

    fly(20);
    for (int frame = 0; frame < 6; ++frame) {
        fly(1);
        EXPECT_NEAR(Painted().max.x, object.Position().x, 0.1f);
        EXPECT_NEAR(Painted().Width(), 60, 0.1f);
    }

    Time::SetScale(0);
    Wait(1);
    EXPECT_NEAR(Painted().Width(), 60, 0.1f);
    Time::SetScale(1);
    Wait(0.4f);
    EXPECT_TRUE(Painted().IsEmpty());

    fly(20);
    trail.Clear();
    object.SetPosition({600, 900, 0});
    fly(2);
    // After clearing, the jump to the new place is not bridged: the trail spans just the 4 units
    // between the two new frames.
    EXPECT_NEAR(Painted().Width(), 4, 0.1f);
}

}  // namespace
}  // namespace quenvald
