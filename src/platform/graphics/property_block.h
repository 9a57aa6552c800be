/*
 * Keeps parameters in a flat list that is searched from the front, with one entry to a name
 * whatever its type. The typed setters and getters are thin covers over Set and Get. A getter
 * yields its fallback when the name is absent or holds another type.
 */
#pragma once

#include <variant>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/graphics/sprite.h"

namespace quenvald {

// Shading parameters by name. Copying one over another of the same size allocates nothing.
class PropertyBlock {
public:
    void SetFloat(Symbol name, float value) { Set(name, value); }
    void SetColor(Symbol name, Color value) { Set(name, value); }
    void SetVector(Symbol name, Vec3 value) { Set(name, value); }
    void SetSprite(Symbol name, Sprite value) { Set(name, value); }

    float GetFloat(Symbol name, float fallback = 0) const { return Get(name, fallback); }
    Color GetColor(Symbol name, Color fallback = White) const { return Get(name, fallback); }
    Vec3 GetVector(Symbol name, Vec3 fallback = Vec3(0)) const { return Get(name, fallback); }
    Sprite GetSprite(Symbol name, Sprite fallback = {}) const { return Get(name, fallback); }

    bool IsEmpty() const { return _entries.empty(); }
    // The vector keeps its room, so refilling up to the old size does not make it grow.
    void Clear() { _entries.clear(); }

private:
    using Value = std::variant<float, Color, Vec3, Sprite>;

    struct Entry {
        Symbol name;
        Value value;
    };

    // Overwriting replaces the type as well: after SetFloat on a name that held a colour, GetColor
    // gives its fallback.
    void Set(Symbol name, const Value& value) {
        for (Entry& entry : _entries) {
            if (entry.name != name) continue;
            entry.value = value;
            return;
        }
        _entries.push_back({name, value});
    }

    // T must be exactly one of the types in Value, or this does not compile.
    template <class T>
    T Get(Symbol name, T fallback) const {
        for (const Entry& entry : _entries) {
            if (entry.name == name && std::holds_alternative<T>(entry.value)) return std::get<T>(entry.value);
        }
        return fallback;
    }

    std::vector<Entry> _entries;
};

}  // namespace quenvald
