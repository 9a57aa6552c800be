/*
 * Works out the cells of rows, columns and grids and hands them to Assign as top left corners and
 * sizes. Rows and columns share one implementation that differs by axis: Measure collects the
 * wishes, Distribute fits them to a known outer size, and Extent adds them up. A grid ignores its
 * members' wishes and derives everything from the cell size, the spacing and the column count.
 * Preferred sizes and Arrange go through the same helpers, so that both count gaps and padding
 * alike.
 */
#include "platform/ui/layout.h"

namespace quenvald {

LinearLayout::LinearLayout(int axis, float gap, Vec2 gathering, Insets margins) : spacing(gap), _axis(axis) {
    alignment = gathering;
    padding = margins;
}

float LinearLayout::PreferredWidth() const {
    // With no outer size given, nothing is distributed, and the sum is what the members ask for by
    // themselves.
    return Extent(Measure({}, {}), 0) + padding.Total().x;
}

float LinearLayout::PreferredHeight(float width) const {
    return Extent(Measure(width, {}), 1) + padding.Total().y;
}

void LinearLayout::Arrange() {
    const std::vector<Cell> cells = Measure(Transform().Width(), Transform().Height());
    float next = CornerOf(Vec2(Extent(cells, _axis)))[_axis];
    for (const Cell& cell : cells) {
        // Across the axis each cell is aligned by its own size; along it the running offset
        // replaces the aligned corner. Heights of 40 and 60 with a spacing of 10 make a column of
        // 110, whose second cell starts 50 below the first.
        Vec2 corner = CornerOf(cell.size);
        corner[_axis] = next;
        Assign(*cell.member, corner, cell.size);
        next += cell.size[_axis] + spacing;
    }
}

// Widths are settled first, since the height of a text depends on its width.
std::vector<LinearLayout::Cell> LinearLayout::Measure(std::optional<float> width, std::optional<float> height) const {
    std::vector<Cell> cells;
    cells.reserve(Object().ChildCount());
    for (RectTransform* member : Members()) {
        cells.push_back({member, {WidthOf(*member), 0}});
    }
    if (width) Distribute(cells, 0, *width);
    for (Cell& cell : cells) {
        cell.size.y = HeightOf(*cell.member, cell.size.x);
    }
    if (height) Distribute(cells, 1, *height);
    return cells;
}

void LinearLayout::Distribute(std::vector<Cell>& cells, int axis, float outerSize) const {
    const float room = std::max(0.0f, outerSize - padding.Total()[axis]);
    if (axis != _axis) {
        for (Cell& cell : cells) {
            if (stretchAcross || FlexibilityOf(*cell.member)[axis] > 0) cell.size[axis] = room;
        }
        return;
    }

    // A row with room for 300 and no spacing, whose members ask for 100 and 50 with shares of 1
    // and 4, has 150 to spare and makes them 130 and 170. With room for 100 it lacks 50, and they
    // shrink to 90 and 10.
    const auto share = [&](const Cell& cell) { return shareEqually ? 1 : FlexibilityOf(*cell.member)[axis]; };
    float shares = 0;
    for (Cell& cell : cells) {
        // The wishes are cleared before Extent is taken, so the spare room is all of the room
        // except the gaps. Three cells in 320 with a spacing of 10 get 100 each.
        if (shareEqually) cell.size[axis] = 0;
        shares += share(cell);
    }
    // Nobody wants the spare room, so the sizes stay as measured; this also keeps the division
    // below from dividing by 0.
    if (shares <= 0) return;
    const float spare = room - Extent(cells, axis);
    for (Cell& cell : cells) {
        cell.size[axis] = std::max(0.0f, cell.size[axis] + spare * share(cell) / shares);
    }
}

float LinearLayout::Extent(const std::vector<Cell>& cells, int axis) const {
    float sum = 0;
    float largest = 0;
    for (const Cell& cell : cells) {
        sum += cell.size[axis] + spacing;
        largest = std::max(largest, cell.size[axis]);
    }
    // The loop counts a gap after every cell, so the last one is taken off again. An empty group
    // has no gap to take off and measures 0.
    return axis == _axis && !cells.empty() ? sum - spacing : largest;
}

GridLayout::GridLayout(Vec2 cell, Vec2 gap, int columnCount) : cellSize(cell), spacing(gap), columns(columnCount) {
    alignment = Anchor::Top;
}

float GridLayout::PreferredWidth() const {
    const int count = static_cast<int>(Members().size());
    return BlockSize(count, std::max(1, columns > 0 ? std::min(columns, count) : count)).x + padding.Total().x;
}

float GridLayout::PreferredHeight(float width) const {
    return BlockSize(static_cast<int>(Members().size()), ColumnsIn(width)).y + padding.Total().y;
}

void GridLayout::Arrange() {
    const std::vector<RectTransform*> members = Members();
    const int count = static_cast<int>(members.size());
    const int columnCount = ColumnsIn(Transform().Width());
    const Vec2 block = BlockSize(count, columnCount);
    // A grid that was fitted to fewer cells than it has columns must not spill out.
    const bool tooNarrow = block.x > Transform().Width() - padding.Total().x;
    for (int i = 0; i < count; ++i) {
        const int row = i / columnCount;
        const int inRow = std::min(columnCount, count - row * columnCount);
        // A grid of 5 fixed columns that was fitted to 3 members is 3 cells wide, while its block
        // is still 5. Aligning the row by its own width keeps it inside.
        const bool alignRow = alignShortRow || (tooNarrow && count < columnCount);
        const Vec2 corner = CornerOf({alignRow ? BlockSize(inRow, inRow).x : block.x, block.y});
        Assign(*members[i], corner + Vec2(i % columnCount, row) * (cellSize + spacing), cellSize);
    }
}

int GridLayout::ColumnsIn(float width) const {
    constexpr float RoundingSlack = 0.01f;
    if (columns > 0) return columns;
    // One spacing is added because n columns need only n - 1 gaps: cells of 100 with gaps of 10
    // fit three times into 320, as 330 / 110. The slack keeps a width that was rounded just below
    // 320 from losing a column.
    const float room = width - padding.Total().x + spacing.x + RoundingSlack;
    return std::max(1, TruncateToInt(room / std::max(1.0f, cellSize.x + spacing.x)));
}

Vec2 GridLayout::BlockSize(int cellCount, int columnCount) const {
    if (cellCount == 0) return Vec2(0);
    // Rounds up: 7 cells in 3 columns take 6 / 3 + 1 = 3 rows.
    const int rowCount = (cellCount - 1) / columnCount + 1;
    return Vec2(columnCount, rowCount) * (cellSize + spacing) - spacing;
}

}  // namespace quenvald
