/*
 * Covers the way of a picture from its SVG file to the pages of the atlas. The first tests read
 * sizes and borders from the files; the others ask the atlas for pictures, glyphs and bare
 * bitmaps. Pending uploads serve as evidence of work done: TakeUploads empties the list, so an
 * empty list afterwards means that nothing was rasterised again.
 */
#include <set>

#include <gmock/gmock.h>

#include "platform/core/errors.h"
#include "platform/graphics/art_test.h"

namespace quenvald {
namespace {

using PictureLibraryTest = ArtTest;

// The header mixes both kinds of quotes, spaces around the equals sign, a unit and a line break,
// and its stroke-width must not be taken for the width. The panel is written first but listed
// last, since "block" sorts before "shapes/panel".
TEST_F(PictureLibraryTest, ReadsSizesAndBordersAndListsByPath) {
    const Sprite panel = WriteFile(
        "shapes/panel",
        "<?xml version='1.0'?>\n<svg stroke-width='3'\n width='96px' height = \"40.5\" data-slice='1 2 3 4'></svg>");
    const Sprite block = WriteBlock("block", {8, 8});

    EXPECT_EQ(Pictures().Info(panel).size, Vec2(96, 40.5f));
    EXPECT_EQ(Pictures().Info(panel).border, (SliceBorder{.left = 1, .top = 2, .right = 3, .bottom = 4}));
    EXPECT_FALSE(Pictures().Info(block).IsSliced());
    EXPECT_EQ(Pictures().List(), (std::vector{block, panel}));
    EXPECT_TRUE(Pictures().Exists(panel));
    EXPECT_FALSE(Pictures().Exists("absent"));
}

// The message has to name the file, so that whoever reads it knows which picture to mend. In the
// last case the left and right borders add up to 10, more than the width of 8.
TEST_F(PictureLibraryTest, AMissingOrBrokenPictureIsNamed) {
    for (const Sprite sprite : {
             Sprite("absent"),
             WriteFile("empty", ""),
             WriteFile("cut_short", R"(<svg width="8" height="8"><rect wi)"),
             WriteFile("sizeless", R"(<svg viewBox="0 0 8 8"><rect width="8" height="8"/></svg>)"),
             WriteFile("relative", R"(<svg width="100%" height="8"></svg>)"),
             WriteFile("three_borders", R"(<svg width="8" height="8" data-slice="1 1 1"></svg>)"),
             WriteFile("wide_borders", R"(<svg width="8" height="8" data-slice="5 1 5 1"></svg>)"),
         }) {
        EXPECT_THAT([&] { Pictures().Info(sprite); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(sprite.Path() + ".svg")));
    }
}

class AtlasTest : public ArtTest {
protected:
    AtlasTest() { App().Draw(); }

    // Bound after the base class has launched the application, and before the constructor's body
    // draws the first frame.
    Atlas& atlas = App().graphics->atlas;
};

// The 151 sizes asked for share 5 rasterised widths. The bounds on the ratio allow slight
// enlargement, down to 0.92 of the pixels shown, and at most 1.35 times as many as needed.
TEST_F(AtlasTest, AGrowingPictureIsRasterisedAFewTimesAndIsNeverBlurred) {
    const Sprite block = WriteBlock("block", {100, 100});

    std::set<float> widths;
    for (int pixels = 50; pixels <= 200; ++pixels) {
        const float width = atlas.Get(block, Vec2(static_cast<float>(pixels))).size.x;
        EXPECT_THAT(width / static_cast<float>(pixels), testing::AllOf(testing::Gt(0.92f), testing::Lt(1.35f)));
        widths.insert(width);
    }
    EXPECT_EQ(widths.size(), 5u);
}

TEST_F(AtlasTest, ANewScreenGetsItsOwnPixelsAndKeepsThePrewarmedPictures) {
    const Sprite block = WriteBlock("block", {100, 60});
    atlas.Prewarm(block);
    // Prewarming just queues the picture; the next Draw rasterises it.
    EXPECT_TRUE(atlas.Pages().All().empty());
    App().Draw();
    atlas.AddGlyph(7, Bitmap(4, 4));

    App().screen.size = {1080, 1920};
    App().Draw();

    EXPECT_EQ(atlas.FindGlyph(7), nullptr);
    // This also empties the list, so that the check after Get sees new uploads alone. The block is
    // found at 150 by 90, its own size times 1.5, without another upload.
    EXPECT_FALSE(atlas.Pages().TakeUploads().empty());
    EXPECT_EQ(atlas.Get(block, {150, 90}).size, Vec2(150, 90));
    EXPECT_TRUE(atlas.Pages().TakeUploads().empty());
}

// Each of the three frames must have something to upload, so the queue is not worked off at once.
// After the third, all blocks are there and asking for them adds nothing.
TEST_F(AtlasTest, PrewarmingIsSpreadOverFrames) {
    const std::array blocks{WriteBlock("a", {400, 400}), WriteBlock("b", {400, 400}), WriteBlock("c", {400, 400})};
    for (const Sprite block : blocks) {
        atlas.Prewarm(block);
    }
    for (std::size_t frame = 0; frame < blocks.size(); ++frame) {
        App().Draw();
        EXPECT_FALSE(atlas.Pages().TakeUploads().empty()) << frame;
    }
    for (const Sprite block : blocks) {
        atlas.Get(block, {400, 400});
    }
    EXPECT_TRUE(atlas.Pages().TakeUploads().empty());
}

TEST_F(AtlasTest, ThePatchesOfASparsePictureCoverEachInkedPixelOnce) {
    Bitmap sparse(301, 250);
    const std::vector<glm::ivec2> dots{{0, 0}, {23, 24}, {150, 100}, {150, 130}, {300, 249}};
    for (const glm::ivec2 dot : dots) {
        // The lowest alpha above zero, as even the faintest pixel counts as ink.
        sparse.At(dot.x, dot.y).a = 1;
    }
    const AtlasRegion region = atlas.Pages().Add(sparse, AtlasPages::Margin::Transparent);

    for (const glm::ivec2 dot : dots) {
        // Bitmap rows run downwards but patches are measured upwards, so the row is flipped: the
        // dot at (0, 0) of a picture 250 high has its centre at (0.5, 249.5). A pixel in two
        // patches would be drawn twice, one in none would be missing.
        const Vec2 place = (Vec2(dot.x, sparse.height - 1 - dot.y) + 0.5f) / region.size;
        EXPECT_EQ(std::ranges::count_if(region.patches, [&](const Rect& patch) { return patch.Contains(place); }), 1);
    }
    EXPECT_TRUE(std::ranges::none_of(region.patches, [](const Rect& patch) { return patch.Contains({0.8f, 0.8f}); }));
}

// Most of these scales give a fraction of a pixel, such as 11.1 by 27.3 at 0.3, where a border
// pixel that is partly covered would spoil the opacity.
TEST_F(AtlasTest, AFullPictureHasNoTranslucentEdgeAtAnyScale) {
    const Sprite block = WriteBlock("block", {37, 91});
    for (const float scale : {0.3f, 0.7f, 1.0f, 1.5f, 2.9f}) {
        EXPECT_TRUE(atlas.Get(block, Vec2(37, 91) * scale).isOpaque) << scale;
    }
}

TEST_F(AtlasTest, BitmapsNeverOverlapOrLeaveTheirPage) {
    AtlasPages& pages = atlas.Pages();
    for (int i = 0; i < 130; ++i) {
        // Spreads widths over 1 to 400 and heights over 1 to 330 without random numbers: i = 5
        // gives 86 by 306.
        pages.Add(Bitmap(1 + i * 97 % 400, 1 + i * 61 % 330), AtlasPages::Margin::Transparent);
    }
    // One for the tiny ones, and the others overflow theirs.
    ASSERT_EQ(pages.All().size(), 3u);

    std::vector<std::vector<Rect>> taken(pages.All().size());
    for (const AtlasPages::Upload& upload : pages.TakeUploads()) {
        const auto index = static_cast<std::size_t>(upload.page);
        const Rect place{{upload.x, upload.y}, {upload.x + upload.bitmap.width, upload.y + upload.bitmap.height}};
        // A rectangle that its page does not cut lies wholly inside it.
        ASSERT_EQ(place.Intersection({{0, 0}, {pages.All()[index].width, pages.All()[index].height}}), place);
        for (const Rect& other : taken[index]) {
            ASSERT_TRUE(place.Intersection(other).IsEmpty());
        }
        taken[index].push_back(place);
    }
}

TEST_F(AtlasTest, WhatPilesUpIsDroppedButWhatOneFrameNeedsIsNot) {
    // Ten glyphs of 3.4 million pixels each are needed in every frame. A glyph is added just when
    // it is not found, so glyphs that were dropped would be added anew.
    const auto drawMoreThanTheBudget = [this] {
        atlas.BeginFrame(App().screen);
        for (std::uint64_t key = 0; key < 10; ++key) {
            if (!atlas.FindGlyph(key)) atlas.AddGlyph(key, Bitmap(2000, 1700));
        }
        atlas.EndFrame();
    };
    const int start = atlas.Generation();

    for (int frame = 0; frame < 4; ++frame) {
        drawMoreThanTheBudget();
    }
    // One rise in four frames shows that the atlas does not drop and refill the same glyphs each
    // time.
    EXPECT_EQ(atlas.Generation(), start + 1);
}

}  // namespace
}  // namespace quenvald
