#include "platform/physics/overlap_finder.h"

#include <algorithm>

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
    SortPairs();
    return _pairs;
}

// Pairs are filed by their earlier shape, as a counting sort does, and each shape's few partners are then put in order:
// linear, where a sort of all the pairs is not, and the same order, since no two pairs are equal.
void OverlapFinder::SortPairs() {
    _starts.reserve(_shapes.capacity() + 1);
    _starts.assign(_shapes.size() + 1, 0);
    for (const Pair& pair : _pairs) {
        ++_starts[pair.earlier + 1];
    }
    for (std::size_t shape = 1; shape < _starts.size(); ++shape) {
        _starts[shape] += _starts[shape - 1];
    }
    // As much room as the pairs have, so that it grows only when they do.
    _filed.reserve(_pairs.capacity());
    _filed.resize(_pairs.size());
    for (const Pair& pair : _pairs) {
        _filed[_starts[pair.earlier]++] = pair;
    }
    // Each start has moved on to the next shape's.
    for (std::size_t shape = 0, begin = 0; shape < _shapes.size(); begin = _starts[shape++]) {
        const auto first = _filed.begin() + static_cast<std::ptrdiff_t>(begin);
        std::sort(first, _filed.begin() + static_cast<std::ptrdiff_t>(_starts[shape]));
    }
    // Copied back rather than swapped, so that neither list meets a peak that the other has met already.
    std::copy(_filed.begin(), _filed.end(), _pairs.begin());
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
