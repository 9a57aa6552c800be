#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/graphics/bitmap.h"

// Where a bitmap is not wholly transparent, in fractions from its lower left and with a pixel to spare for filtering.
// Without a graphics processor, filling a transparent pixel costs as much as filling any other.
namespace quenvald {

Rect InkedPart(const Bitmap& bitmap);

// Rectangles that do not overlap and follow the ink more closely. None if they would save little.
std::vector<Rect> InkedPatches(const Bitmap& bitmap);

}  // namespace quenvald
