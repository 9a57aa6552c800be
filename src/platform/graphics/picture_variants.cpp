#include "platform/graphics/picture_variants.h"

#include <algorithm>
#include <utility>

namespace quenvald {
namespace {

// How far the rim reaches inwards, in hundredths of the picture's shorter side.
constexpr int RimDepthPercent = 12;

// Averages the opacity along each row, counting what lies outside as transparent. The result has rows and columns
// swapped, so that a second call blurs the other way and swaps them back.
Bitmap BlurRowsAndSwap(const Bitmap& source, int radius) {
    Bitmap blurred(source.height, source.width);
    for (int y = 0; y < source.height; ++y) {
        int sum = 0;
        for (int x = -radius; x < source.width; ++x) {
            if (x + radius < source.width) sum += source.At(x + radius, y).a;
            if (x > radius) sum -= source.At(x - radius - 1, y).a;
            if (x >= 0) blurred.At(y, x).a = static_cast<std::uint8_t>(sum / (2 * radius + 1));
        }
    }
    return blurred;
}

Bitmap Blur(const Bitmap& source, int radius) {
    return BlurRowsAndSwap(BlurRowsAndSwap(source, radius), radius);
}

}  // namespace

void TurnIntoSilhouette(Bitmap& picture) {
    for (Pixel& pixel : picture.pixels) {
        pixel = {255, 255, 255, pixel.a};
    }
}

void TurnIntoRim(Bitmap& picture) {
    const int radius = std::max(1, std::min(picture.width, picture.height) * RimDepthPercent / 100);
    const Bitmap blurred = Blur(Blur(picture, radius), radius);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        // On a straight edge the blur has let in half of the emptiness outside.
        const int nearness = std::min(255, 2 * (255 - blurred.pixels[i].a));
        picture.pixels[i] = {255, 255, 255, static_cast<std::uint8_t>(picture.pixels[i].a * nearness / 255)};
    }
}

void TurnGrey(Bitmap& picture) {
    for (Pixel& pixel : picture.pixels) {
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((30 * pixel.r + 59 * pixel.g + 11 * pixel.b) / 100);
    }
}

}  // namespace quenvald
