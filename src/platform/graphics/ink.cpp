/*
 * Finds where a bitmap has any opacity, so that the rest need not be painted. InkedPart scans for
 * one bounding rectangle. InkedPatches walks a grid of cells, joins inked neighbours in a row and
 * lengthens the patches downwards, then weighs their area against InkedPart's to decide whether
 * they are worth having. Bitmap rows count from the top and the rectangles from the bottom, so
 * both flip y.
 */
#include "platform/graphics/ink.h"

#include <algorithm>

namespace quenvald {
namespace {

// In pixels. Finer cells would cost more in triangles than they save.
constexpr int CellSide = 24;
constexpr float MostPatchedShare = 0.85f;

// Looks one pixel beyond the cell on each side, within the bitmap, so that ink at a neighbour's
// border claims this cell too and filtering keeps its spare pixel.
bool CellHasInk(const Bitmap& bitmap, int left, int top) {
    const int right = std::min(left + CellSide + 1, bitmap.width);
    const int bottom = std::min(top + CellSide + 1, bitmap.height);
    for (int y = std::max(top - 1, 0); y < bottom; ++y) {
        const Pixel* row = &bitmap.At(0, y);
        if (std::any_of(row + std::max(left - 1, 0), row + right, [](Pixel pixel) { return pixel.a > 0; })) return true;
    }
    return false;
}

// Lengthens a patch of the same width that ends just above, if there is one.
void AddPatch(std::vector<Rect>& patches, const Rect& patch) {
    // Comparing floats exactly works because touching edges come from the same whole number
    // divided by the same size.
    const auto above = std::ranges::find_if(patches, [&](const Rect& other) {
        return other.min == Vec2(patch.min.x, patch.max.y) && other.max.x == patch.max.x;
    });
    if (above == patches.end()) {
        patches.push_back(patch);
    } else {
        above->min.y = patch.min.y;
    }
}

}  // namespace

Rect InkedPart(const Bitmap& bitmap) {
    int left = bitmap.width;
    int right = 0;
    int top = bitmap.height;
    int bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        const Pixel* row = &bitmap.At(0, y);
        int first = 0;
        int end = bitmap.width;
        while (first < end && row[first].a == 0)
            ++first;
        while (end > first && row[end - 1].a == 0)
            --end;
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (right == 0) return {};
    const Vec2 size(bitmap.width, bitmap.height);
    // With ink in columns 2 to 4 of 10, left is 2 and right is 5, so the part spans 0.1 to 0.6.
    const Rect inked{Vec2(left - 1, bitmap.height - bottom - 1) / size,
                     Vec2(right + 1, bitmap.height - top + 1) / size};
    return inked.Intersection({Vec2(0), Vec2(1)});
}

std::vector<Rect> InkedPatches(const Bitmap& bitmap) {
    const Vec2 size(bitmap.width, bitmap.height);
    std::vector<Rect> patches;
    float area = 0;
    for (int top = 0; top < bitmap.height; top += CellSide) {
        for (int x = 0; x < bitmap.width; x += CellSide) {
            const int left = x;
            // Stops on an empty cell or past the edge, so the outer loop's step skips no ink.
            while (x < bitmap.width && CellHasInk(bitmap, x, top))
                x += CellSide;
            if (x == left) continue;

            const Rect patch{Vec2(left, std::max(bitmap.height - top - CellSide, 0)) / size,
                             Vec2(std::min(x, bitmap.width), bitmap.height - top) / size};
            AddPatch(patches, patch);
            area += patch.Width() * patch.Height();
        }
    }
    const Rect whole = InkedPart(bitmap);
    if (area > whole.Width() * whole.Height() * MostPatchedShare) return {};
    return patches;
}

}  // namespace quenvald
