/*
 * Holds an image as one block of four-byte pixels, row after row without padding, which is the
 * layout that the display passes to SDL as RGBA32.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quenvald {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

// Pixels in memory, the top row first. A new one is transparent.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {}

    Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels[Index(x, y)]; }

    int Pitch() const { return width * static_cast<int>(sizeof(Pixel)); }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

private:
    // Nothing checks the range: in a bitmap 10 wide, (12, 0) gives 12, which is the pixel at (2,
    // 1).
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

}  // namespace quenvald
