#pragma once

#include <cstdint>

namespace quenvald {

inline constexpr int LayerCount = 32;

// A set of collision layers, one bit for each. A number outside 0..31 is in no set.
struct LayerMask {
    std::uint32_t bits = 0;

    template <class... Layers>
    static constexpr LayerMask Of(Layers... layers) {
        return {(BitOf(static_cast<int>(layers)) | ... | 0u)};
    }
    static constexpr LayerMask Everything() { return {~0u}; }

    constexpr bool Contains(int layer) const { return (bits & BitOf(layer)) != 0; }

    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;

private:
    static constexpr std::uint32_t BitOf(int layer) { return layer >= 0 && layer < LayerCount ? 1u << layer : 0; }
};

}  // namespace quenvald
