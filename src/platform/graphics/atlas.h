#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/graphics/atlas_pages.h"
#include "platform/graphics/sprite.h"

namespace quenvald {

class PictureLibrary;
struct PictureInfo;
struct Screen;

enum class PictureVariant {
    Plain,
    // White, with the picture's opacity: drawn over the picture, it blends it towards any colour.
    Silhouette,
    // White along the picture's edge, fading inwards.
    Rim,
    // Drained of its colours.
    Grey,
};

// The pictures and glyphs in use, rasterised for the screen's real pixels when they are first drawn. A picture comes
// in a few sizes only, its natural one among them, so that growing and shrinking do not rasterise it frame by frame.
// Between two frames the atlas starts afresh if the screen has changed or it has outgrown its budget.
class Atlas final {
public:
    explicit Atlas(PictureLibrary& pictures);

    // The picture, fine enough to cover this many pixels; solid white for an empty sprite. Call it only while drawing.
    // Whoever knows the size that an animation will settle at should ask for that one.
    AtlasRegion Get(Sprite sprite, Vec2 pixelSize, PictureVariant variant = PictureVariant::Plain);

    // Has a picture rasterised in the spare time of the next frames, so that its first appearance causes no hitch. A
    // zero size means its natural one.
    void Prewarm(Sprite sprite, Vec2 canvasSize = Vec2(0), PictureVariant variant = PictureVariant::Plain);

    // Whether this frame has rasterised so little yet that it can do some ahead of need.
    bool HasTimeToSpare() const;
    // Whether pictures asked for ahead are still to come, on a screen that is being drawn. Where nothing is drawn,
    // nothing is rasterised and nobody can wait for it.
    bool IsPrewarming() const;
    // Whether the last frame was drawn.
    bool IsDrawn() const;

    // Glyphs go by keys that the text system makes up. Their bitmaps are not premultiplied.
    const AtlasRegion* FindGlyph(std::uint64_t key) const;
    const AtlasRegion& AddGlyph(std::uint64_t key, const Bitmap& bitmap);

    // Changes whenever the atlas starts afresh, which ends all regions handed out before.
    int Generation() const { return _generation; }

    void BeginFrame(const Screen& screen);
    void EndFrame();
    void Clear();
    // Starts afresh unless there is room for all that a run adds.
    void ClearIfCrowded();

    AtlasPages& Pages() { return _pages; }

private:
    struct Raster {
        int step = 0;
        PictureVariant variant = PictureVariant::Plain;
        AtlasRegion region;
    };

    struct Wish {
        Sprite sprite;
        Vec2 canvasSize;
        PictureVariant variant;

        bool operator==(const Wish&) const = default;
    };

    int StepFor(const PictureInfo& picture, Vec2 pixelSize) const;
    AtlasRegion Rasterise(Sprite sprite, int step, PictureVariant variant);
    AtlasRegion Store(const Bitmap& bitmap, AtlasPages::Margin margin);
    std::size_t LeastBudget() const;

    PictureLibrary& _pictures;
    AtlasPages _pages;
    // By the sprite's symbol.
    std::vector<std::vector<Raster>> _rasters;
    std::unordered_map<std::uint64_t, AtlasRegion> _glyphs;
    // The latest group is kept, to be granted again when the atlas starts afresh.
    std::vector<Wish> _wishes;
    std::size_t _grantedWishes = 0;
    // Of this frame, in pixels.
    std::size_t _work = 0;
    std::uint64_t _lastDrawnFrame = 0;

    Vec2 _screenSize{0};
    float _pixelsPerUnit = 1;
    std::size_t _byteBudget = 0;
    int _generation = 0;
};

}  // namespace quenvald
