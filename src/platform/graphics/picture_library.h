#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/sprite.h"

namespace quenvald {

// The rim of a picture that keeps its size when the middle is stretched.
struct SliceBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SliceBorder&) const = default;
};

// What a picture's root element says, in canvas units: `width`, `height`, `data-slice="left top right bottom"` and
// `data-soft="true"`.
struct PictureInfo {
    Vec2 size{0};
    SliceBorder border;
    // A glow or a haze, which has no edge to keep sharp and gains nothing from more pixels than its natural ones.
    bool isSoft = false;

    bool IsSliced() const { return border != SliceBorder{}; }
};

// The SVG files below one folder. It needs no display. A picture that is missing or broken throws a ContentError that
// names it.
class PictureLibrary final {
public:
    explicit PictureLibrary(std::filesystem::path folder);

    bool Exists(Sprite sprite) const;
    // Sorted by path.
    std::vector<Sprite> List() const;

    // Reads the file only the first time.
    const PictureInfo& Info(Sprite sprite);

    // With `scale` pixels to each canvas unit.
    Bitmap Rasterise(Sprite sprite, float scale);

private:
    std::filesystem::path FileOf(Sprite sprite) const;
    std::string Read(Sprite sprite) const;

    std::filesystem::path _folder;
    // By the sprite's symbol.
    std::vector<std::unique_ptr<PictureInfo>> _infos;
};

// The running application's, below content/art.
PictureLibrary& Pictures();

}  // namespace quenvald
