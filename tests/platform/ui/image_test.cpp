/*
 * Checks what an image paints under its fill settings, with a sliced sprite, and below clips and
 * groups. The tests set fields on a 200 by 100 element; Drawn then draws a frame and converts its
 * vertices from pixels to canvas units. Painted sums up those triangles as an area and a centre of
 * gravity, which tell the fills apart however the shape is divided into triangles.
 */
#include "platform/ui/image.h"

#include "platform/app/application.h"
#include "platform/graphics/graphics.h"
#include "support/ui_test.h"

namespace quenvald {
namespace {

class ImageTest : public UiTest {
protected:
    // The triangles of a frame, with their positions in canvas units.
    static std::vector<DrawList::PackedVertex> Drawn() {
        App().Draw();
        const auto packed = App().graphics->drawList.Vertices();
        std::vector vertices(packed.begin(), packed.end());
        for (DrawList::PackedVertex& vertex : vertices) {
            vertex.position /= App().screen.PixelsPerCanvasUnit();
        }
        return vertices;
    }

    // The painted area, and its centre of gravity.
    static std::pair<float, Vec2> Painted() {
        const auto vertices = Drawn();
        float area = 0;
        Vec2 moment(0);
        // Every three vertices form a triangle. Half the determinant of two of its sides is its
        // area, taken as positive whichever way it winds, and a third along both sides lies its
        // centroid, which counts in proportion to that area.
        for (std::size_t i = 0; i < vertices.size(); i += 3) {
            const Vec2 corner = vertices[i].position;
            const Affine sides{vertices[i + 1].position - corner, vertices[i + 2].position - corner, corner};
            const float part = std::abs(sides.Determinant()) / 2;
            area += part;
            moment += sides.MapPoint(Vec2(1.0f / 3)) * part;
        }
        return {area, area > 0 ? moment / area : Vec2(0)};
    }

    // The element has to be declared before the image, because members are initialised in this
    // order and the image is added to it.
    RectTransform& element = AddElement(canvas, "Image").Place(Anchor::BottomLeft, {0, 0}, {200, 100});
    Image& image = element.Add<Image>();
};

TEST_F(ImageTest, EachFillShowsItsOwnQuarter) {
    // A quarter of 200 by 100 is 5000. FromLeft paints x from 0 to 50, centred at 25, and
    // Clockwise starts at the top and paints the upper right quarter, centred at (150, 75), with y
    // pointing up.
    const std::vector<std::pair<FillMethod, Vec2>> centres{
        {FillMethod::FromLeft, {25, 50}},    {FillMethod::FromRight, {175, 50}}, {FillMethod::FromBottom, {100, 12.5f}},
        {FillMethod::FromTop, {100, 87.5f}}, {FillMethod::Clockwise, {150, 75}}, {FillMethod::Anticlockwise, {50, 75}},
    };
    for (const auto& [method, expected] : centres) {
        SCOPED_TRACE(static_cast<int>(method));
        image.fillMethod = method;
        image.fillAmount = 0.25f;
        const auto [area, centre] = Painted();
        EXPECT_NEAR(area, 5000, 1);
        EXPECT_LT(glm::distance(centre, expected), 0.1f);

        // NaN compares false with any number, so a plain test for an amount of zero or less would
        // let it through. It has to paint nothing.
        image.fillAmount = std::nanf("");
        EXPECT_TRUE(Drawn().empty());
    }
}

TEST_F(ImageTest, ASlicedBarKeepsItsFarEndAndNeverSpillsOverItsFill) {
    image.sprite = "ui/bar_track";
    image.fillMethod = FillMethod::FromLeft;
    // The vertex with the largest u lies at the right end of the picture. That end has to stay
    // visible even at 0.05, where the bar is only 10 units wide.
    const auto farEnd = [] { return std::ranges::max(Drawn(), {}, [](const auto& vertex) { return vertex.uv.x; }); };
    const float wholePicture = farEnd().uv.x;
    for (const float amount : {0.7f, 0.05f}) {
        image.fillAmount = amount;
        EXPECT_EQ(farEnd().uv.x, wholePicture);
        // The painted area may not exceed the filled share of the 20000 square units; the 1 allows
        // for rounding.
        EXPECT_LE(Painted().first, 20000 * amount + 1);
    }
}

TEST_F(ImageTest, ClipsCutAndGroupsFadeWhatIsBelowThem) {
    // With the fixture's own image off, only the child paints. Its 500 by 500 must be cut to the
    // parent's 200 by 100, which is 20000.
    image.SetComponentEnabled(false);
    element.Add<RectClip>();
    element.Add<CanvasGroup>().alpha = 0.5f;
    AddElement(element, "Large").SetSize({500, 500}).Add<Image>(White.WithAlpha(0.5f));
    EXPECT_NEAR(Painted().first, 20000, 1);
    // The group's alpha multiplies the image's own: 0.5 * 0.5 * 255 = 63.75, so about 64.
    EXPECT_NEAR(Drawn().front().color[3], 64, 1);
}

}  // namespace
}  // namespace quenvald
