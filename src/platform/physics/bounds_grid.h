#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/math.h"

namespace quenvald {

// Finds the rectangles near a given one without looking at the rest. Nearly everything in a fight moves in every step,
// so the grid is not kept up to date but sorted afresh, in linear time. Each rectangle is filed once, under the cell of
// its lower left corner, and a search makes up for that by reaching back as far as the largest one is long.
class BoundsGrid final {
public:
    struct Item {
        Rect bounds;
        std::uint32_t id = 0;
    };

    // There must be at least one item, and all bounds must be finite.
    void Rebuild(std::span<const Item> items);

    // Visits the id of each item whose bounds meet the area.
    template <class Visitor>
    void Search(const Rect& area, Visitor&& visit) const {
        const Cell first = CellOf(area.min - _largest);
        const Cell last = CellOf(area.max);
        for (std::size_t row = first.row; row <= last.row; ++row) {
            const std::uint32_t end = _cellStarts[IndexOf({last.column, row}) + 1];
            for (std::uint32_t i = _cellStarts[IndexOf({first.column, row})]; i < end; ++i) {
                if (Meet(_items[i].bounds, area)) visit(_items[i].id);
            }
        }
    }

private:
    struct Cell {
        std::size_t column = 0;
        std::size_t row = 0;
    };

    // One unpredictable branch is cheaper than four.
    static bool Meet(const Rect& a, const Rect& b) {
        return std::max({a.min.x - b.max.x, b.min.x - a.max.x, a.min.y - b.max.y, b.min.y - a.max.y}) <= 0;
    }

    Cell CellOf(Vec2 point) const {
        const Vec2 place = (point - _origin) * _cellsPerUnit;
        const auto limit = [this](float value) {
            return static_cast<std::size_t>(static_cast<int>(std::min(std::max(0.0f, value), _lastCell)));
        };
        return {limit(place.x), limit(place.y)};
    }

    std::size_t IndexOf(Cell cell) const { return cell.row * _side + cell.column; }
    void FitAround(std::span<const Item> items);

    Vec2 _origin{0};
    Vec2 _cellsPerUnit{0};
    Vec2 _largest{0};
    std::size_t _side = 1;
    float _lastCell = 0;
    // The items cell by cell, and where each cell begins among them.
    std::vector<Item> _items;
    std::vector<std::uint32_t> _cellStarts;
};

}  // namespace quenvald
