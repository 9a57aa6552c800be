/*
 * Copies each bitmap, premultiplied and framed by a margin, into a queue of uploads and answers
 * with the texture coordinates where the display will put it. A framed bitmap either gets a page
 * of its own or goes into a row of a shared page, with tiny and larger ones on separate pages.
 * Pages and rows are only added until everything is cleared at once, so a place once given stays
 * put. A new page queues its white texel ahead of the bitmap that needed it.
 */
#include "platform/graphics/atlas_pages.h"

#include <algorithm>
#include <utility>

#include "platform/graphics/ink.h"

namespace quenvald {
namespace {

constexpr int SharedPageSide = 2048;
constexpr int MaxSharedArea = SharedPageSide * SharedPageSide / 10;
// Glyphs, particles and fighters are drawn in any order. Scenery and panels must not crowd them onto a second page,
// since every change of page is a batch.
constexpr int MaxTinyArea = 200 * 200;
// The first column of every page is left to its white texel.
constexpr int FirstColumn = 1;
constexpr int MarginWidth = 2;
// Rows come in multiples of this height, so that bitmaps of about the same size share one.
constexpr int RowStep = 8;

// Counts on through `Clear`, so a page that reuses an index still gets a new serial. The first
// serial is 1, which leaves 0 for a texture slot that holds nothing.
std::uint64_t lastSerial = 0;

Pixel Premultiplied(Pixel pixel) {
    if (pixel.a == 255) return pixel;
    if (pixel.a == 0) return {};
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255, which is 100.
    const auto scaled = [pixel](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

Bitmap PremultipliedWithMargin(const Bitmap& bitmap, AtlasPages::Margin margin) {
    Bitmap framed(bitmap.width + 2 * MarginWidth, bitmap.height + 2 * MarginWidth);
    // Skipped pixels stay zero; otherwise the clamping below fills the margin with the nearest
    // edge pixel.
    const int skipped = margin == AtlasPages::Margin::Transparent ? MarginWidth : 0;
    for (int y = skipped; y < framed.height - skipped; ++y) {
        const Pixel* source = &bitmap.At(0, std::clamp(y - MarginWidth, 0, bitmap.height - 1));
        Pixel* target = &framed.At(0, y);
        for (int x = skipped; x < framed.width - skipped; ++x) {
            target[x] = Premultiplied(source[std::clamp(x - MarginWidth, 0, bitmap.width - 1)]);
        }
    }
    return framed;
}

int UsedHeight(const AtlasPages::Page& page) {
    return page.rows.empty() ? 0 : page.rows.back().y + page.rows.back().height;
}

}  // namespace

AtlasRegion AtlasPages::Add(const Bitmap& bitmap, Margin margin) {
    if (bitmap.pixels.empty()) return {.size = Vec2(0), .inked = {}};

    Bitmap framed = PremultipliedWithMargin(bitmap, margin);
    Upload upload = FindRoom(framed.width, framed.height);
    upload.bitmap = std::move(framed);

    const Page& page = _pages[static_cast<std::size_t>(upload.page)];
    const Vec2 pageSize(page.width, page.height);
    const Vec2 size(bitmap.width, bitmap.height);
    const Vec2 topLeft(upload.x + MarginWidth, upload.y + MarginWidth);
    // Rows run downwards in a texture, so the lower left corner has the larger v. Opacity is
    // judged with the margin included, so a transparent margin rules it out.
    AtlasRegion region{
        .page = upload.page,
        .uv = {(topLeft + Vec2(0, size.y)) / pageSize, (topLeft + Vec2(size.x, 0)) / pageSize},
        .size = size,
        .inked = InkedPart(bitmap),
        .isOpaque = std::ranges::all_of(upload.bitmap.pixels, [](Pixel pixel) { return pixel.a == 255; })};
    // The span stays valid while `_patches` grows, because moving an inner vector keeps its
    // buffer.
    if (!page.holdsTiny) region.patches = _patches.emplace_back(InkedPatches(bitmap));
    _uploads.push_back(std::move(upload));
    return region;
}

void AtlasPages::Clear() {
    _pages.clear();
    _patches.clear();
    _uploads.clear();
}

// Counts whole pages, filled or not: a shared one is 2048 * 2048 * 4 = 16777216 bytes.
std::size_t AtlasPages::ByteCount() const {
    std::size_t bytes = 0;
    for (const Page& page : _pages) {
        bytes += static_cast<std::size_t>(page.width * page.height) * sizeof(Pixel);
    }
    return bytes;
}

float AtlasPages::TinyPagesFilled() const {
    int height = 0;
    for (const Page& page : _pages) {
        if (page.holdsTiny) height += UsedHeight(page);
    }
    return static_cast<float>(height) / SharedPageSide;
}

std::vector<AtlasPages::Upload> AtlasPages::TakeUploads() {
    return std::exchange(_uploads, {});
}

AtlasPages::Upload AtlasPages::FindRoom(int width, int height) {
    // Whatever gets past these limits is sure to fit an empty shared page, which `.value()` below
    // relies on.
    if (width * height > MaxSharedArea || width + FirstColumn > SharedPageSide || height > SharedPageSide / 2) {
        return {.page = AddPage(FirstColumn + width, height), .x = FirstColumn};
    }
    const bool isTiny = width * height <= MaxTinyArea;
    for (std::size_t index = 0; index < _pages.size(); ++index) {
        if (_pages[index].rows.empty() || _pages[index].holdsTiny != isTiny) continue;
        if (auto room = FindRoomOnPage(static_cast<int>(index), width, height)) return std::move(*room);
    }
    const int index = AddPage(SharedPageSide, SharedPageSide);
    _pages.back().holdsTiny = isTiny;
    return FindRoomOnPage(index, width, height).value();
}

std::optional<AtlasPages::Upload> AtlasPages::FindRoomOnPage(int index, int width, int height) {
    Page& page = _pages[static_cast<std::size_t>(index)];
    Row* lowest = nullptr;
    for (Row& row : page.rows) {
        const bool fits = row.height >= height && row.usedWidth + width <= page.width;
        if (fits && (!lowest || row.height < lowest->height)) lowest = &row;
    }

    // A framed height of 52 asks for a row of 56. An existing row is accepted up to 84 high; a
    // taller one is used only when the page has no height left for a new row.
    const int rowHeight = (height + RowStep - 1) / RowStep * RowStep;
    const int usedHeight = UsedHeight(page);
    const bool wastesMuch = !lowest || lowest->height > rowHeight * 3 / 2;
    if (wastesMuch && usedHeight + rowHeight <= page.height) {
        lowest = &page.rows.emplace_back(Row{usedHeight, rowHeight, FirstColumn});
    }
    if (!lowest) return std::nullopt;
    return Upload{.page = index, .x = std::exchange(lowest->usedWidth, lowest->usedWidth + width), .y = lowest->y};
}

int AtlasPages::AddPage(int width, int height) {
    const int index = static_cast<int>(_pages.size());
    _pages.push_back({.serial = ++lastSerial, .width = width, .height = height});

    Bitmap white(1, 1);
    white.At(0, 0) = {255, 255, 255, 255};
    _uploads.push_back({.page = index, .bitmap = std::move(white)});
    return index;
}

}  // namespace quenvald
