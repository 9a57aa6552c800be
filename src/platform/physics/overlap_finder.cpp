#include "platform/physics/overlap_finder.h"

namespace quenvald {

void OverlapFinder::Clear() {
    _shapes.clear();
    for (auto& layer : _layers) {
        layer.clear();
    }
}

void OverlapFinder::Add(const CollisionShape& shape, int layer) {
    const Rect bounds = shape.Bounds();
    // One object whose position has turned into a NaN must not spoil the grid for all the others.
    if (LayerMask::Everything().Contains(layer) && std::isfinite(bounds.Width() + bounds.Height())) {
        _layers[layer].push_back({bounds, static_cast<std::uint32_t>(_shapes.size())});
    }
    _shapes.push_back(shape);
}

std::span<const OverlapFinder::Pair> OverlapFinder::Find(const LayerTable& table) {
    _pairs.clear();
    for (int a = 0; a < LayerCount; ++a) {
        if (_layers[a].empty()) continue;
        for (int b = a; b < LayerCount; ++b) {
            if (_layers[b].empty() || !table[a].Contains(b)) continue;
            // Filing a shape is cheaper than searching for one, so the fuller layer goes into the grid.
            const bool fileFirst = _layers[a].size() >= _layers[b].size();
            _grid.Rebuild(_layers[fileFirst ? a : b]);
            SearchGrid(_layers[fileFirst ? b : a], a == b);
        }
    }
    std::sort(_pairs.begin(), _pairs.end());
    return _pairs;
}

void OverlapFinder::SearchGrid(std::span<const BoundsGrid::Item> seekers, bool areInGrid) {
    for (const BoundsGrid::Item& seeker : seekers) {
        _grid.Search(seeker.bounds, [&](std::uint32_t found) {
            // Within one layer every shape finds itself, and every pair is found from both ends.
            if (areInGrid && found <= seeker.id) return;
            const Pair pair{std::min(seeker.id, found), std::max(seeker.id, found)};
            if (_shapes[pair.earlier].Overlaps(_shapes[pair.later])) _pairs.push_back(pair);
        });
    }
}

}  // namespace quenvald
