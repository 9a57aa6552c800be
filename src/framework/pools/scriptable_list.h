#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/signal.h"

namespace quenvald {

// A list without repeats that several objects of a scene share, and that announces its changes. The scene owns it, so
// nothing in it carries over into the next one.
template <class T>
class ScriptableList {
public:
    Signal<const T&> OnItemAdded;
    Signal<const T&> OnItemRemoved;
    Signal<> OnClear;

    const std::vector<T>& Items() const { return _items; }
    int Count() const { return static_cast<int>(_items.size()); }
    T& operator[](int index) { return _items.at(static_cast<std::size_t>(index)); }
    const T& operator[](int index) const { return _items.at(static_cast<std::size_t>(index)); }

    void Add(T item) {
        if (std::find(_items.begin(), _items.end(), item) != _items.end()) return;
        _items.push_back(item);
        OnItemAdded.Raise(item);
    }

    void Remove(T item) {
        const auto found = std::find(_items.begin(), _items.end(), item);
        if (found == _items.end()) return;
        _items.erase(found);
        OnItemRemoved.Raise(item);
    }

    void Clear() {
        _items.clear();
        OnClear.Raise();
    }

private:
    std::vector<T> _items;
};

}  // namespace quenvald
