#pragma once

#include <array>
#include <compare>
#include <span>
#include <vector>

#include "platform/physics/bounds_grid.h"
#include "platform/physics/collision_shape.h"
#include "platform/physics/layer_mask.h"

namespace quenvald {

// For each layer, the layers that it can touch.
using LayerTable = std::array<LayerMask, LayerCount>;

// Works out which of a set of shapes overlap, one pair of layers at a time, so layers that cannot touch cost nothing.
// Shapes are known by their number in the order of adding. All memory is kept from one use to the next.
class OverlapFinder final {
public:
    struct Pair {
        std::uint32_t earlier = 0;
        std::uint32_t later = 0;

        // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm on defaulted comparisons
        auto operator<=>(const Pair&) const = default;
    };

    void Clear();
    void Add(const CollisionShape& shape, int layer);

    // In ascending order.
    std::span<const Pair> Find(const LayerTable& table);

private:
    void SearchGrid(std::span<const BoundsGrid::Item> seekers, bool areInGrid);
    void SortPairs();

    std::vector<CollisionShape> _shapes;
    std::array<std::vector<BoundsGrid::Item>, LayerCount> _layers;
    BoundsGrid _grid;
    std::vector<Pair> _pairs;
    // For sorting the pairs: where each shape's pairs begin, and the pairs filed by shape.
    std::vector<std::uint32_t> _starts;
    std::vector<Pair> _filed;
};

}  // namespace quenvald
