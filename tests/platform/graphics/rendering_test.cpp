/*
 * Renders small scenes and checks either the captured pixels or the draw list behind them. Sprites
 * are placed at known world positions on a screen where units and pixels agree, which lets a test
 * name the exact pixel that must have a colour. Where order matters rather than looks, the colour
 * of a sprite carries its number, and the numbers are read back from the vertices.
 */
#include "platform/graphics/art_test.h"
#include "platform/graphics/display.h"
#include "platform/graphics/material.h"
#include "platform/graphics/sprite_renderer.h"

namespace quenvald {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

// A screen of 180 by 320 pixels, with one pixel to a world unit at z = 0 and the origin in its middle.
class RenderingTest : public ArtTest {
protected:
    RenderingTest() {
        App().screen.size = {180, 320};
        // Half the visible height equals the distance at 90 degrees, so from 160 away the camera
        // sees 320 units over 320 pixels.
        camera.fieldOfView = 90;
        camera.Object().SetPosition({0, 0, -160});
    }

    // The sprite is 40 units wide and high whatever the size of its picture, so about the default
    // pivot it reaches 20 units to each side of its position.
    static SpriteRenderer& Place(Sprite sprite, Vec3 position, Color color = White) {
        auto& renderer = NewObject().Add<SpriteRenderer>(sprite);
        renderer.Object().SetPosition(position);
        renderer.size = Vec2(40);
        renderer.color = color;
        return renderer;
    }

    // Takes x and y from the middle with y upwards, while rows of the bitmap run downwards: (0, 0)
    // is column 90, row 159. The distance of 5 out of 255 leaves room for rounding.
    static void ExpectColor(const Bitmap& screen, int x, int y, Color expected) {
        const Pixel pixel = screen.At(screen.width / 2 + x, screen.height / 2 - 1 - y);
        EXPECT_LT(glm::distance(Vec3(pixel.r, pixel.g, pixel.b), Vec3(expected.r, expected.g, expected.b) * 255.0f), 5)
            << fmt::format("({}, {}) is {} {} {}", x, y, pixel.r, pixel.g, pixel.b);
    }

    Camera& camera = NewObject().Add<Camera>();
    const Sprite block = WriteBlock("block", {160, 160});
};

// At z = 0 the point (40, -20) lands at (90 + 40, 160 - 20). At z = 160 it is twice as far away
// and its offset halves, giving (110, 150). The way back needs the depth as well, because a screen
// point stands for a whole ray.
TEST_F(RenderingTest, TheCameraShrinksWhatIsFarAndFindsItAgain) {
    EXPECT_LT(glm::distance(camera.WorldToScreen({40, -20, 0}), Vec2(130, 140)), 0.01f);
    EXPECT_LT(glm::distance(camera.WorldToScreen({40, -20, 160}), Vec2(110, 150)), 0.01f);
    EXPECT_NEAR(camera.VisibleArea(160).Width(), 360, 0.01f);

    camera.Object().SetPosition({12, 34, -200});
    camera.Object().SetRotation(30);
    const Vec3 point(5, -70, 25);
    EXPECT_LT(glm::distance(camera.ScreenToWorld(camera.WorldToScreen(point), point.z), point), 0.01f);
}

// The ranks in the red channel are the expected order. The farther sprite at z = 10 comes before
// the two at 0, which keep the order they were placed in.
TEST_F(RenderingTest, LayerComesBeforeOrderBeforeDepthBeforeArrival) {
    const auto shade = [](int rank) { return Color{static_cast<float>(rank) / 255, 0, 0}; };
    Place(block, {0, 0, 50}, shade(5)).sortingLayer = 1;
    Place(block, {0, 0, 20}, shade(4)).sortingOrder = 9;
    Place(block, {0, 0, 0}, shade(2));
    Place(block, {0, 0, 0}, shade(3));
    Place(block, {0, 0, 10}, shade(1));
    Place(block, {0, 0, 0}).Object().SetActive(false);
    // This one is behind the camera, which stands at z = -160.
    Place(block, {0, 0, -170});
    // Far outside the view, with a picture that has no file: a sprite that cannot be seen must not
    // ask for its picture, since reading a missing one throws.
    Place("never_asked_for", {500, 0, 0});
    App().Draw();

    std::vector<int> painted;
    const auto vertices = App().graphics->drawList.Vertices();
    // A quad that is not cut has two triangles, so every sixth vertex starts the next sprite.
    for (std::size_t i = 0; i < vertices.size(); i += 6) {
        painted.push_back(vertices[i].color[0]);
    }
    EXPECT_EQ(painted, (std::vector{1, 2, 3, 4, 5}));
}

// A crowd with negative layers and orders, orders that differ in more than their lowest byte, equal depths and both
// zeros, against the rule applied by a plain stable sort.
TEST_F(RenderingTest, ACrowdIsDrawnInTheSameOrderAsAFewAre) {
    struct Placed {
        int layer;
        int order;
        float z;
        int index;
    };
    std::vector<Placed> placed;
    const std::array depths{-0.0f, 0.0f, 5.0f, -5.0f, 12.5f, 100.0f};
    for (int i = 0; i < 600; ++i) {
        // For i = 1 this gives layer -1, order 3 * 1000 + 1 = 3001 and depth 0.0.
        placed.push_back(
            {i % 5 - 2, ((i * 7) % 9 - 4) * 1000 + i % 3, depths[static_cast<std::size_t>(i * 13) % depths.size()], i});
        // The index does not fit one colour channel, so red holds i % 200 and green i / 200. The
        // sum further down puts it together again.
        auto& renderer = Place(block, {0, 0, placed.back().z},
                               {static_cast<float>(i % 200) / 255, static_cast<float>(i / 200) / 255, 0});
        renderer.sortingLayer = placed.back().layer;
        renderer.sortingOrder = placed.back().order;
    }
    App().Draw();

    std::ranges::stable_sort(placed, [](const Placed& a, const Placed& b) {
        // The depths are swapped between the sides, so a larger z sorts first. The two zeros
        // compare equal and leave the order to arrival, which the stable sort keeps.
        return std::tie(a.layer, a.order, b.z) < std::tie(b.layer, b.order, a.z);
    });
    std::vector<int> expected;
    for (const Placed& one : placed) {
        expected.push_back(one.index);
    }
    std::vector<int> painted;
    const auto vertices = App().graphics->drawList.Vertices();
    for (std::size_t i = 0; i < vertices.size(); i += 6) {
        painted.push_back(vertices[i].color[0] + 200 * vertices[i].color[1]);
    }
    EXPECT_EQ(painted, expected);
}

// The red quarter is the upper left one. For the first sprite it covers x from -20 to 0 and y from
// 100 to 120. The second starts at its lower left corner and is mirrored about it, so it covers x
// from -40 to 0, with red from -20 to 0 and y from -80 to -60.
TEST_F(RenderingTest, PicturesStandUprightAndFlipAboutTheirPivot) {
    camera.backgroundColor = Blue;
    const Sprite corner = WritePicture("corner", {160, 160}, R"(<rect width="80" height="80" fill="#ff0000"/>)");
    Place(corner, {0, 100, 0});
    auto& flipped = Place(corner, {0, -100, 0});
    flipped.pivot = {0, 0};
    flipped.flipX = true;

    const Bitmap screen = Paint().Capture();
    ExpectColor(screen, -10, 110, Red);
    ExpectColor(screen, 10, 110, Blue);
    ExpectColor(screen, -10, 90, Blue);
    ExpectColor(screen, -10, -70, Red);
    ExpectColor(screen, -30, -70, Blue);
}

TEST_F(RenderingTest, BlendsFlashesAndSolidColourShareOneBatch) {
    camera.backgroundColor = Blue;
    Place(block, {-50, 100, 0}, Red.WithAlpha(0.5f));
    Place(block, {0, 100, 0}, Red).blend = Blend::Additive;
    Place({}, {50, 100, 0}, Green).isSolid = true;
    Place(WriteBlock("red", {160, 160}, "#ff0000"), {-50, 0, 0}).MaterialInstance().SetFloat("_HitFlash", 0.5f);
    Material& frozen = Place(block, {0, 0, 0}, Black).MaterialInstance();
    frozen.SetColor("_FresnelColor", Green);
    frozen.SetFloat("_FresnelScale", 3);
    Place(block, {50, 0, 0}).MaterialInstance().SetFloat("_SquishValue", 1);

    const Bitmap screen = Paint().Capture();
    EXPECT_EQ(App().graphics->drawList.Batches().size(), 1u);
    ExpectColor(screen, -50, 100, {0.5f, 0, 0.5f});
    ExpectColor(screen, 0, 100, {1, 0, 1});
    ExpectColor(screen, 50, 100, Green);
    ExpectColor(screen, -50, 0, {1, 0.5f, 0.5f});
    ExpectColor(screen, 0, 0, {0, 0.25f, 0});
    ExpectColor(screen, 19, 19, Green);
    // Squished, the sprite no longer reaches its former top, yet at the bottom it extends past its
    // usual edge at x = 70.
    ExpectColor(screen, 50, 17, Blue);
    ExpectColor(screen, 73, -19, White);
}

// White on white shows nothing unless the transparent pixels around the circle carry a darker
// colour that filtering mixes in.
TEST_F(RenderingTest, AnEnlargedPictureHasNoDarkFringe) {
    camera.backgroundColor = White;
    Place(WritePicture("dot", {8, 8}, R"(<circle cx="4" cy="4" r="3" fill="#ffffff"/>)"), {0, 0, 0}).size = Vec2(150);

    const Bitmap screen = Paint().Capture();
    // Makes sure that the picture was drawn at all, as the background alone would pass the next
    // check.
    ASSERT_EQ(App().graphics->drawList.TriangleCount(), 2u);
    EXPECT_GE(std::ranges::min(screen.pixels, {}, &Pixel::r).r, 253);
}

TEST_F(RenderingTest, PicturesSurviveANewScreenSizeAndARelaunch) {
    Place(block, {0, 0, 0}, Red);
    Paint();
    // The picture has already been painted at the old size, so it has to come back in the new one.
    App().screen.size = {90, 210};
    ExpectColor(Paint().Capture(), 0, 0, Red);

    Launch({.contentFolder = folder.string(), .screen = {.size = {90, 210}}});
    // The relaunched application gets a camera of its own; the fixture's belongs to the scene
    // before.
    NewObject().Add<Camera>().Object().SetPosition({0, 0, -100});
    Place(WriteBlock("green", {30, 30}, "#00ff00"), {0, 0, 0});
    ExpectColor(Paint().Capture(), 0, 0, Green);

    Screenshot((folder / "shot.png").string());
    EXPECT_GT(std::filesystem::file_size(folder / "shot.png"), 0u);
    // A folder that does not exist is reported, not ignored.
    EXPECT_THROW(Screenshot((folder / "absent" / "shot.png").string()), std::runtime_error);
}

// The same property is set at three levels. The global red reaches the second sprite, the
// instance's green hides it for the first, and the block's blue hides both.
TEST_F(RenderingTest, ABlockOutranksItsMaterialAndAnInstanceLeavesTheSharedOneAlone) {
    const auto shared = std::make_shared<Material>();
    shared->shading = [](const ShaderInputs& inputs) { return Shade{.tint = inputs.GetColor("_LightColor")}; };
    auto& first = Place(block, {0, 0, 0});
    auto& second = Place(block, {0, 0, 0});
    first.SetSharedMaterial(shared);
    second.SetSharedMaterial(shared);
    const auto tintOf = [](const Renderer& renderer) { return renderer.CurrentShade().tint.corners[0]; };

    ShaderGlobals().SetColor("_LightColor", Red);
    first.MaterialInstance().SetColor("_LightColor", Green);
    EXPECT_EQ(tintOf(first), Green);
    EXPECT_EQ(tintOf(second), Red);

    PropertyBlock properties;
    properties.SetColor("_LightColor", Blue);
    first.SetPropertyBlock(properties);
    // Changing the block after it was handed over must not reach the renderer, which keeps the
    // values from the time of the call.
    properties.SetColor("_LightColor", Black);
    EXPECT_EQ(tintOf(first), Blue);
}

// A window of 1920 by 1080 gets a picture 608 wide in its middle, close to 9/16 of the height. A
// tall one is filled up to a limit: at 360 wide the picture stops at 840 high, leaving 80 free
// above and below.
TEST(DisplayTest, ThePictureStaysPortraitInAnyWindow) {
    const std::pair<Vec2, Rect> cases[] = {
        {{720, 1280}, {{0, 0}, {720, 1280}}},
        {{720, 1500}, {{0, 0}, {720, 1500}}},
        {{1920, 1080}, {{656, 0}, {1264, 1080}}},
        {{360, 1000}, {{0, 80}, {360, 920}}},
    };
    for (const auto& [window, picture] : cases) {
        EXPECT_EQ(FitPicture(window), picture);
    }
}

}  // namespace
}  // namespace quenvald
