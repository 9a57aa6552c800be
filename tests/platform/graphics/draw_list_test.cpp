/*
 * Feeds quads to a draw list for a screen of 100 by 100 and inspects the triangles and batches
 * that come out. Clipping changes the vertices themselves, so its effect can be measured as the
 * area they cover.
 */
#include "platform/graphics/draw_list.h"

#include <limits>

#include <gtest/gtest.h>

namespace quenvald {
namespace {

// The whole page as texture coordinates, so a quad from 0 to 100 has uv * 100 equal to its
// position until something stretches it.
constexpr AtlasRegion OnPage(int page) {
    return {.page = page, .uv = {{0, 0}, {1, 1}}};
}

class DrawListTest : public testing::Test {
protected:
    DrawListTest() { list.Reset({100, 100}); }

    // Takes the vertices in threes. The determinant of two edges is twice the area of a triangle,
    // and its sign depends on the winding, hence the absolute value.
    float CoveredArea() const {
        float area = 0;
        const auto vertices = list.Vertices();
        for (std::size_t i = 0; i < vertices.size(); i += 3) {
            const Vec2 hub = vertices[i].position;
            area += std::abs(Affine{vertices[i + 1].position - hub, vertices[i + 2].position - hub}.Determinant()) / 2;
        }
        return area;
    }

    DrawList list;
};

// The clips intersect in x from 20 to 60 and y from 10 to 50, which is 40 by 40.
TEST_F(DrawListTest, NestedClipsCutThePictureWithoutStretchingIt) {
    list.PushClip({{20, 0}, {100, 50}});
    list.PushClip({{0, 10}, {60, 100}});
    list.AddQuad(OnPage(0), Rect{{0, 0}, {100, 100}});

    EXPECT_FLOAT_EQ(CoveredArea(), 40 * 40);
    for (const auto& vertex : list.Vertices()) {
        EXPECT_LT(glm::distance(vertex.uv * 100.0f, vertex.position), 1e-3f);
    }

    list.PopClip();
    EXPECT_EQ(list.Clip(), (Rect{{20, 0}, {100, 50}}));
}

TEST_F(DrawListTest, ATurnedQuadLosesOnlyItsTips) {
    list.PushClip(Rect::Around({50, 50}, {20, 20}));
    list.AddQuad(OnPage(0), Rect::Around({0, 0}, {20, 20}), Affine::From({50, 50}, 45, {1, 1}));

    // Two squares of side s turned by 45 degrees share an octagon of area 2(√2 - 1)s². With s = 20
    // that is about 331 of 400.
    EXPECT_NEAR(CoveredArea(), 800 * (std::sqrt(2.0f) - 1), 0.01f);
}

TEST_F(DrawListTest, OnlyAnotherPageBreaksABatchOfSmallThings) {
    const Rect small{{0, 0}, {10, 10}};
    list.AddQuad(OnPage(0), small);
    list.AddQuad(OnPage(0), small, {}, White, Blend::Additive);
    list.AddQuad(SolidWhite, small);
    list.PushClip({{0, 0}, {5, 5}});
    list.AddQuad(OnPage(0), small);
    EXPECT_EQ(list.Batches().size(), 1u);

    list.AddQuad(OnPage(1), small);
    EXPECT_EQ(list.Batches().size(), 2u);
}

// Invisible for three reasons: no alpha, a place outside the screen, and a position that is not a
// number.
TEST_F(DrawListTest, WhatCannotBeSeenIsDropped) {
    const Rect small{{0, 0}, {10, 10}};
    list.AddQuad(OnPage(0), small, {}, Transparent);
    list.AddQuad(OnPage(0), Rect{{200, 0}, {210, 10}});
    list.AddQuad(OnPage(0), small, Affine::From({std::numeric_limits<float>::quiet_NaN(), 0}, 0, {1, 1}));

    EXPECT_TRUE(list.Batches().empty());
}

}  // namespace
}  // namespace quenvald
