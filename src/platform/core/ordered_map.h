#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace quenvald {

// A small map that keeps its entries in the order in which they were added. Look-ups walk it from the start.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    template <class Like>
    const Value* Find(const Like& key) const {
        const auto found = std::find_if(begin(), end(), [&](const Entry& entry) { return entry.first == key; });
        return found == end() ? nullptr : &found->second;
    }

    template <class Like>
    Value* Find(const Like& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }

    // Adds a default value for a new key.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Value{}).second;
    }

    // Answers false, and changes nothing, for a key that is there already.
    bool Add(Key key, Value value) {
        if (Find(key)) return false;
        _entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    void Remove(const Key& key) {
        std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; });
    }

    void Clear() { _entries.clear(); }
    std::size_t Size() const { return _entries.size(); }
    const Entry& At(std::size_t position) const { return _entries.at(position); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace quenvald
