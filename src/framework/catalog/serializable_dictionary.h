/*
 * Copies a map's entries into two parallel lists before it is stored, and rebuilds the map from
 * them after loading by pairing equal indexes.
 */
#pragma once

#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/ordered_map.h"

namespace quenvald {

// A map that can be stored as two lists of equal length.
template <class K, class V>
class SerializableDictionary final : public OrderedMap<K, V> {
public:
    std::vector<K> keys;
    std::vector<V> values;

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    void OnAfterDeserialize() {
        // Cleared ahead of the size check, so a mismatch such as 3 keys and 2 values leaves the
        // map empty rather than holding its old entries.
        this->Clear();
        if (keys.size() != values.size()) {
            throw std::runtime_error(
                fmt::format("there are {0} keys and {1} values after deserialization. Make sure that both key and "
                            "value types are serializable.",
                            keys.size(), values.size()));
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // The entries ahead of the repeated key stay in the map when this throws.
            if (!this->Add(keys[i], values[i])) throw std::runtime_error("a key is stored twice");
        }
    }
};

}  // namespace quenvald
