#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/graphics/atlas_region.h"
#include "platform/graphics/bitmap.h"

namespace quenvald {

// Finds room for bitmaps on the textures of the atlas. Small ones share pages, row by row; a large one gets a page of
// its own. The pixels are kept only until the display has collected them.
class AtlasPages final {
public:
    struct Row {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    struct Page {
        // Never the same for two pages, whichever atlas they are in, so a display can tell when its texture is stale.
        std::uint64_t serial = 0;
        int width = 0;
        int height = 0;
        // None on the page of a large bitmap.
        std::vector<Row> rows;
        bool holdsTiny = false;
    };

    // Premultiplied pixels that belong at a place on a page.
    struct Upload {
        int page = 0;
        int x = 0;
        int y = 0;
        Bitmap bitmap;
    };

    // What filtering finds just outside a bitmap. Repeating the edge lets pictures meet without a seam.
    enum class Margin { Transparent, RepeatEdge };

    AtlasRegion Add(const Bitmap& bitmap, Margin margin);
    void Clear();

    const std::vector<Page>& All() const { return _pages; }
    std::size_t ByteCount() const;
    // How many pages the glyphs and small pictures take up, such as 0.5 for half of one.
    float TinyPagesFilled() const;
    std::vector<Upload> TakeUploads();

private:
    Upload FindRoom(int width, int height);
    std::optional<Upload> FindRoomOnPage(int index, int width, int height);
    int AddPage(int width, int height);

    std::vector<Page> _pages;
    std::vector<Upload> _uploads;
    // What the regions' `patches` point into.
    std::vector<std::vector<Rect>> _patches;
};

}  // namespace quenvald
