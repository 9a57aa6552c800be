/*
 * Reads SVG files as text and serves two things from them: the facts in the root tag and a bitmap
 * at a wanted scale. Info parses a file once and keeps the result by the sprite's index. Rasterise
 * takes the natural size from Info, which also rejects bad files before any drawing, then reads
 * the text again for the loader. Faults in a picture end in Reject, which throws.
 */
#include "platform/graphics/picture_library.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/app/application.h"
#include "platform/core/errors.h"
#include "platform/graphics/graphics.h"

namespace quenvald {
namespace {

constexpr std::string_view Blanks = " \t\r\n";
constexpr float MaxNaturalSide = 16384;

[[noreturn]] void Reject(Sprite sprite, std::string_view fault) {
    throw ContentError(fmt::format("the picture art/{}.svg {}", sprite.Path(), fault));
}

// Accepts a name only after a blank and before an equals sign, so "width" does not match inside
// "stroke-width". The result is a view into the tag and lives no longer than the text behind it.
std::optional<std::string_view> AttributeOf(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != tag.npos; at = tag.find(name, at + 1)) {
        const std::size_t equals = tag.find_first_not_of(Blanks, at + name.size());
        if (at == 0 || Blanks.find(tag[at - 1]) == tag.npos || equals == tag.npos || tag[equals] != '=') continue;
        const std::size_t open = tag.find_first_of("\"'", equals);
        if (open == tag.npos) break;
        // The value ends at the same kind of quote that opened it, so the other kind may stand
        // inside.
        return tag.substr(open + 1, tag.find(tag[open], open + 1) - open - 1);
    }
    return std::nullopt;
}

// Zero unless it is a plain number of sensible size.
float LengthOf(std::string_view text) {
    if (text.ends_with("px")) text.remove_suffix(2);
    float length = 0;
    const char* const end = text.data() + text.size();
    // The parser stops at the first character it cannot use, so "64px" gives 64 but "50%" is not
    // whole and gives zero. Empty text leaves the length at zero.
    const bool isWhole = std::from_chars(text.data(), end, length).ptr == end;
    return isWhole && length > 0 && length <= MaxNaturalSide ? length : 0;
}

std::optional<SliceBorder> BorderOf(std::string_view text, Vec2 size) {
    SliceBorder border;
    std::istringstream numbers{std::string(text)};
    // Blanks separate the numbers; a comma makes the reading fail.
    if (!(numbers >> border.left >> border.top >> border.right >> border.bottom)) return std::nullopt;
    if (std::min({border.left, border.top, border.right, border.bottom}) < 0) return std::nullopt;
    // Opposite borders may meet exactly, which leaves no middle, but may not overlap.
    if (border.left + border.right > size.x || border.top + border.bottom > size.y) return std::nullopt;
    return border;
}

PictureInfo ParseInfo(Sprite sprite, std::string_view text) {
    const std::size_t start = text.find("<svg");
    if (start == text.npos || text.rfind("</svg>") == text.npos) Reject(sprite, "is not a whole SVG document");
    // Cut at the first closing bracket, so that the attributes of inner elements are not taken for
    // the root's.
    const std::string_view root = text.substr(start, text.find('>', start) - start);

    PictureInfo info;
    info.size = {LengthOf(AttributeOf(root, "width").value_or("")), LengthOf(AttributeOf(root, "height").value_or(""))};
    if (info.size.x == 0 || info.size.y == 0) Reject(sprite, "needs a width and a height in plain numbers");

    info.isSoft = AttributeOf(root, "data-soft") == "true";
    if (const auto slice = AttributeOf(root, "data-slice")) {
        const std::optional<SliceBorder> border = BorderOf(*slice, info.size);
        if (!border) Reject(sprite, "needs four numbers in data-slice that fit its size");
        info.border = *border;
    }
    return info;
}

}  // namespace

PictureLibrary::PictureLibrary(std::filesystem::path folder) : _folder(std::move(folder)) {}

bool PictureLibrary::Exists(Sprite sprite) const {
    std::error_code error;
    return sprite && std::filesystem::is_regular_file(FileOf(sprite), error);
}

// A missing folder sets the error code and gives an empty list instead of throwing. Paths come out
// relative, with forward slashes and no extension, as FileOf expects them: "ui/button.svg" below
// the folder becomes "ui/button".
std::vector<Sprite> PictureLibrary::List() const {
    std::vector<Sprite> sprites;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_folder, error)) {
        if (entry.path().extension() != ".svg") continue;
        sprites.emplace_back(entry.path().lexically_relative(_folder).replace_extension().generic_string());
    }
    std::ranges::sort(sprites, {}, &Sprite::Path);
    return sprites;
}

const PictureInfo& PictureLibrary::Info(Sprite sprite) {
    const std::size_t index = sprite.Id().Index();
    if (index >= _infos.size()) _infos.resize(index + 1);
    // Each info has its own allocation, so references handed out earlier survive the growth of the
    // vector. If parsing throws, the slot stays empty and the next call tries again.
    if (!_infos[index]) _infos[index] = std::make_unique<PictureInfo>(ParseInfo(sprite, Read(sprite)));
    return *_infos[index];
}

Bitmap PictureLibrary::Rasterise(Sprite sprite, float scale) {
    const Vec2 natural = Info(sprite).size;
    const std::string text = Read(sprite);

    // The loader keeps the proportions, so only one side can end on a whole pixel. It is made the shorter one, and
    // the longer loses the fraction left over: a half-covered last row would show as a seam.
    const bool isWide = natural.x >= natural.y;
    const float shortSide = isWide ? natural.y : natural.x;
    // At least one pixel, however small the scale. A picture of 100 by 31 at scale 0.4 gets a
    // shorter side of 12 and a longer one of 38.71, which is cut to 38.
    const int shortPixels = std::max(1, RoundToInt(shortSide * scale));
    const Vec2 size = natural * (static_cast<float>(shortPixels) / shortSide);

    // Reads straight from the text without copying it, so the text must outlive the source.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(source.get(), isWide ? 0 : shortPixels, isWide ? shortPixels : 0), SDL_FreeSurface);
    if (!surface) Reject(sprite, fmt::format("cannot be drawn: {}", IMG_GetError()));

    constexpr float RoundingSlack = 0.01f;
    // The slack saves a whole pixel when float error turns 70 into 69.999. The surface's own size
    // is the upper limit, so the copy below stays within its pixels.
    Bitmap bitmap(std::min(surface->w, TruncateToInt(size.x + RoundingSlack)),
                  std::min(surface->h, TruncateToInt(size.y + RoundingSlack)));
    // Copies only the bitmap's width and height, which drops the leftover column or row. The
    // surface's rows may be padded, hence its pitch.
    SDL_ConvertPixels(bitmap.width, bitmap.height, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.Pitch());
    return bitmap;
}

std::filesystem::path PictureLibrary::FileOf(Sprite sprite) const {
    return _folder / (sprite.Path() + ".svg");
}

std::string PictureLibrary::Read(Sprite sprite) const {
    const std::ifstream file(FileOf(sprite), std::ios::binary);
    if (!file) Reject(sprite, "is missing");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

PictureLibrary& Pictures() {
    return App().graphics->pictures;
}

}  // namespace quenvald
