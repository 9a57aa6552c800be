#include "platform/graphics/atlas.h"

#include <algorithm>
#include <utility>

#include "platform/app/screen.h"
#include "platform/graphics/picture_library.h"
#include "platform/graphics/picture_variants.h"
#include "platform/time/time.h"

namespace quenvald {
namespace {

// Step 0 is a picture's natural size on this screen, and this many steps double it.
constexpr float StepsPerDoubling = 2;
// The part of a step by which a picture may be enlarged before the next one is taken: about 7%.
constexpr float StepTolerance = 0.2f;

constexpr float MinSide = 8;
constexpr float MaxSide = 4000;
constexpr float MaxArea = 3'000'000;
// A small gradient stretched across the screen gains nothing from more pixels.
constexpr float MaxEnlargement = 8;

// Work is counted in pixels and not in time, so that the same frames always make the same atlas. This is some 3 ms.
constexpr std::size_t SpareWorkPerFrame = 120'000;
// What reading a picture or shaping a glyph costs, however small it is.
constexpr std::size_t WorkPerBitmap = 4'000;
// Beyond this, a run's own glyphs and small pictures might spill onto a second page, which costs many batches.
constexpr float CrowdedTinyPages = 0.7f;

// Starting afresh is a hitch, so all that a whole run shows has to fit. This is for a screen of the reference size.
constexpr std::size_t LeastByteBudget = std::size_t{128} << 20;

float LargestScale(Vec2 naturalSize) {
    return std::min(MaxSide / std::max(naturalSize.x, naturalSize.y),
                    std::sqrt(MaxArea / (naturalSize.x * naturalSize.y)));
}

}  // namespace

Atlas::Atlas(PictureLibrary& pictures) : _pictures(pictures) {}

AtlasRegion Atlas::Get(Sprite sprite, Vec2 pixelSize, PictureVariant variant) {
    if (!sprite) return SolidWhite;
    const int step = StepFor(_pictures.Info(sprite), pixelSize);

    const std::size_t index = sprite.Id().Index();
    if (index >= _rasters.size()) _rasters.resize(index + 1);
    for (const Raster& raster : _rasters[index]) {
        if (raster.step == step && raster.variant == variant) return raster.region;
    }
    return _rasters[index].emplace_back(Raster{step, variant, Rasterise(sprite, step, variant)}).region;
}

void Atlas::Prewarm(Sprite sprite, Vec2 canvasSize, PictureVariant variant) {
    if (!sprite) return;
    const Vec2 naturalSize = _pictures.Info(sprite).size;
    const Wish wish{sprite, canvasSize == Vec2(0) ? naturalSize : canvasSize, variant};
    if (_grantedWishes == _wishes.size()) {
        _wishes.clear();
        _grantedWishes = 0;
    }
    if (std::ranges::find(_wishes, wish) == _wishes.end()) _wishes.push_back(wish);
}

bool Atlas::HasTimeToSpare() const {
    return _work < SpareWorkPerFrame;
}

bool Atlas::IsPrewarming() const {
    return _grantedWishes < _wishes.size() && IsDrawn();
}

bool Atlas::IsDrawn() const {
    // Drawing follows the frame's work, so while a frame runs the last one drawn is the one before.
    return _lastDrawnFrame != 0 && _lastDrawnFrame + 1 >= Time::FrameCount();
}

const AtlasRegion* Atlas::FindGlyph(std::uint64_t key) const {
    const auto known = _glyphs.find(key);
    return known == _glyphs.end() ? nullptr : &known->second;
}

const AtlasRegion& Atlas::AddGlyph(std::uint64_t key, const Bitmap& bitmap) {
    return _glyphs[key] = Store(bitmap, AtlasPages::Margin::Transparent);
}

void Atlas::BeginFrame(const Screen& screen) {
    if (screen.size != _screenSize || _pages.ByteCount() > _byteBudget) Clear();
    _screenSize = screen.size;
    _pixelsPerUnit = screen.PixelsPerCanvasUnit();
    _work = 0;
}

void Atlas::EndFrame() {
    _lastDrawnFrame = Time::FrameCount();
    while (_grantedWishes < _wishes.size() && HasTimeToSpare()) {
        const Wish& wish = _wishes[_grantedWishes++];
        Get(wish.sprite, wish.canvasSize * _pixelsPerUnit, wish.variant);
    }
    // The first frame of a generation shows what one frame needs. A budget below that would clear it again and again.
    if (_byteBudget == 0) _byteBudget = std::max(LeastBudget(), _pages.ByteCount() * 3 / 2);
}

void Atlas::Clear() {
    _pages.Clear();
    _rasters.clear();
    _glyphs.clear();
    _byteBudget = 0;
    _grantedWishes = 0;
    ++_generation;
}

void Atlas::ClearIfCrowded() {
    if (_pages.TinyPagesFilled() > CrowdedTinyPages || _pages.ByteCount() > LeastBudget() / 2) Clear();
}

int Atlas::StepFor(const PictureInfo& picture, Vec2 pixelSize) const {
    const Vec2 naturalSize = picture.size;
    const float wanted = std::max(std::abs(pixelSize.x) / naturalSize.x, std::abs(pixelSize.y) / naturalSize.y);
    const float smallest = MinSide / std::max(naturalSize.x, naturalSize.y);
    const float largest = std::min(LargestScale(naturalSize), (picture.isSoft ? 1 : MaxEnlargement) * _pixelsPerUnit);
    const float scale = std::min(std::max(smallest, wanted), largest);
    return TruncateToInt(std::ceil(std::log2(scale / _pixelsPerUnit) * StepsPerDoubling - StepTolerance));
}

AtlasRegion Atlas::Rasterise(Sprite sprite, int step, PictureVariant variant) {
    const float scale = _pixelsPerUnit * std::exp2(static_cast<float>(step) / StepsPerDoubling);
    Bitmap bitmap = _pictures.Rasterise(sprite, std::min(scale, LargestScale(_pictures.Info(sprite).size)));
    if (variant == PictureVariant::Silhouette) TurnIntoSilhouette(bitmap);
    if (variant == PictureVariant::Rim) TurnIntoRim(bitmap);
    if (variant == PictureVariant::Grey) TurnGrey(bitmap);
    return Store(bitmap, AtlasPages::Margin::RepeatEdge);
}

AtlasRegion Atlas::Store(const Bitmap& bitmap, AtlasPages::Margin margin) {
    _work += WorkPerBitmap + bitmap.pixels.size();
    return _pages.Add(bitmap, margin);
}

std::size_t Atlas::LeastBudget() const {
    return static_cast<std::size_t>(static_cast<float>(LeastByteBudget) * std::max(1.0f, _pixelsPerUnit));
}

}  // namespace quenvald
