#pragma once

#include "platform/graphics/bitmap.h"

namespace quenvald {

// Makes every pixel white and leaves its opacity.
void TurnIntoSilhouette(Bitmap& picture);

// A silhouette that is solid along the shape's edge and fades towards its middle.
void TurnIntoRim(Bitmap& picture);

// Keeps only the brightness of each pixel.
void TurnGrey(Bitmap& picture);

}  // namespace quenvald
