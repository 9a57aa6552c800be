#include "platform/physics/bounds_grid.h"

#include <numeric>

#include <glm/common.hpp>

namespace quenvald {

void BoundsGrid::Rebuild(std::span<const Item> items) {
    FitAround(items);

    _cellStarts.clear();
    _cellStarts.resize(_side * _side + 1);
    for (const Item& item : items) {
        ++_cellStarts[IndexOf(CellOf(item.bounds.min))];
    }
    // The running totals are the cells' ends. Filling each cell backwards turns them into their starts.
    std::partial_sum(_cellStarts.begin(), _cellStarts.end(), _cellStarts.begin());
    _items.resize(items.size());
    for (const Item& item : items) {
        _items[--_cellStarts[IndexOf(CellOf(item.bounds.min))]] = item;
    }
}

// About one cell for each item, so that the grid is as fine for ten thousand as for ten.
void BoundsGrid::FitAround(std::span<const Item> items) {
    Rect corners{items.front().bounds.min, items.front().bounds.min};
    _largest = Vec2(0);
    for (const Item& item : items) {
        corners = {glm::min(corners.min, item.bounds.min), glm::max(corners.max, item.bounds.min)};
        _largest = glm::max(_largest, item.bounds.Size());
    }
    _side = static_cast<std::size_t>(std::sqrt(items.size())) + 1;
    _lastCell = static_cast<float>(_side - 1);
    _origin = corners.min;
    _cellsPerUnit = static_cast<float>(_side) / glm::max(corners.Size(), Vec2(1));
}

}  // namespace quenvald
