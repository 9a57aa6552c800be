/*
 * Checks how labels in a running scene are drawn, measured and rasterised. The fixture puts labels
 * on a canvas, draws frames, and inspects the draw list and the uploads to the atlas. Draw takes
 * the waiting uploads with it, so each count covers only what came since the previous call, and a
 * test must draw its first glyphs before it measures later ones.
 */
#include "platform/text/label.h"

#include <algorithm>

#include "platform/graphics/graphics.h"
#include "platform/text/glyph_cache.h"
#include "platform/text/world_label.h"
#include "platform/ui/canvas.h"
#include "support/scene_test.h"

namespace quenvald {
namespace {

class LabelTest : public SceneTest {
protected:
    static Label& AddLabel(std::string_view text, const TextStyle& style = {}) {
        SceneObject& canvas = AddCanvas(SceneRoot(), "Canvas").Object();
        return AddElement(canvas, "Label")
            .PlaceCentre(Anchor::Centre, {0.3f, 0.3f}, {400, 100})
            .Add<Label>(text, style);
    }

    // Draws a frame, and answers how many pictures and glyphs were rasterised for it.
    std::size_t Draw() {
        Step();
        App().Draw();
        return App().graphics->atlas.Pages().TakeUploads().size();
    }

    // How many of the frames of a swelling needed new glyphs.
    int Swell(SceneObject& object, float from, float to) {
        int busyFrames = 0;
        // The bound is inclusive, so 61 frames are drawn and the last one has exactly the final
        // scale.
        for (int frame = 0; frame <= 60; ++frame) {
            object.SetLocalScale(Lerp(from, to, static_cast<float>(frame) / 60));
            if (Draw() > 0) ++busyFrames;
        }
        return busyFrames;
    }

    // A frame without vertices counts as a failure, since all_of would accept it. The tolerance of
    // 0.01 pixel absorbs float rounding.
    static bool IsOnWholePixels() {
        const auto vertices = App().graphics->drawList.Vertices();
        return !vertices.empty() && std::ranges::all_of(vertices, [](const DrawList::PackedVertex& vertex) {
            return glm::distance(vertex.position, glm::round(vertex.position)) < 0.01f;
        });
    }
};

TEST_F(LabelTest, PaintsOutlinesFirstAndLeavesPicturesUntintedInOneBatch) {
    AddLabel("<color=#FF0000><sprite name=soft>4</color>0").color = Color::Rgb(0x00ff00);
    Draw();

    using Rgba = std::array<std::uint8_t, 4>;
    // Only changes of colour are kept, in drawing order: the dark outlines, the picture in plain
    // white although it stands inside a red tag, the red 4, and the 0 in the label's own green.
    std::vector<Rgba> colors;
    for (const DrawList::PackedVertex& vertex : App().graphics->drawList.Vertices()) {
        if (colors.empty() || colors.back() != vertex.color) colors.push_back(vertex.color);
    }
    const std::vector<Rgba> expected{{0x24, 0x1a, 0x3d, 255}, {255, 255, 255, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}};
    EXPECT_EQ(colors, expected);
    EXPECT_EQ(App().graphics->drawList.Batches().size(), 1u);
}

TEST_F(LabelTest, IsCrispAtRestAndMakesFewGlyphsWhileItIsAnimated) {
    for (const Vec2 screen : {Vec2(540, 960), Vec2(1080, 2520)}) {
        Launch({.screen = {screen}});
        Label& label = AddLabel("Stage 4");
        Draw();
        EXPECT_TRUE(IsOnWholePixels());

        // New glyphs are allowed in at most 3 of the 61 frames, so the frames between must stretch
        // glyphs that exist already, which takes the corners off whole pixels.
        EXPECT_LE(Swell(label.Object(), 0, 1.7f), 3);
        EXPECT_FALSE(IsOnWholePixels());
        // The scale now stands still, and within these frames the label has to return to whole
        // pixels without being told that the animation is over.
        for (int frame = 0; frame < 10; ++frame) {
            Draw();
        }
        EXPECT_TRUE(IsOnWholePixels());
    }
}

TEST_F(LabelTest, APrewarmedNumberFloatsAndGrowsWithoutNewGlyphs) {
    SceneObject& eye = NewObject();
    const Camera& camera = eye.Add<Camera>();
    eye.SetPosition({0, 0, -1000});
    SceneObject& number = NewObject();
    // Dividing by the camera's pixels per unit makes the text 40 pixels large at scale 1, and so
    // 80 at scale 2, which is the size prewarmed below.
    number.Add<WorldLabel>("", TextStyle{.size = 40 / camera.View().PixelsPerUnit(0)});
    PrewarmText("-0123456789", {.size = 80}, GlyphSizes::Stepped);
    int frames = 0;
    // Prewarming is spread over several frames, and the first frame without uploads marks its end.
    // The check after the loop fails if all the work lands in one frame.
    while (Draw() > 0) {
        ++frames;
    }
    EXPECT_GT(frames, 1);

    number.Get<TextField>().SetNumber(-148);
    EXPECT_EQ(Swell(number, 0, 2), 0);
    // The text -148 has 4 characters, and 16 triangles make 4 for each: one quad for the outline
    // and one for the face.
    EXPECT_EQ(App().graphics->drawList.TriangleCount(), 16u);
    EXPECT_FALSE(number.Get<TextField>().Overflows());
}

TEST_F(LabelTest, FollowsItsTextItsStyleAndItsRectangle) {
    Label& label = AddLabel("Free");
    EXPECT_FALSE(label.Overflows());
    label.SetFormatted("Free in <color=red>{0:%h} hours</color> and a little more", TimeSpan::FromHours(5));
    EXPECT_EQ(label.PlainText(), "Free in 5 hours and a little more");
    EXPECT_TRUE(label.Overflows());
    // The style is a plain field, so the label has to notice the change without any call.
    label.style.wrap = true;
    EXPECT_FALSE(label.Overflows());
    // One unit less than the height needed at the width of 400 must already overflow.
    label.Transform().SetHeight(label.PreferredHeight(400) - 1);
    EXPECT_TRUE(label.Overflows());
    // At its preferred width the text fits on one line again, even with wrapping on.
    label.Transform().SetWidth(label.PreferredWidth());
    EXPECT_EQ(label.Arranged().lineCount, 1);
}

}  // namespace
}  // namespace quenvald
