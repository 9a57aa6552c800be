#pragma once

#include <concepts>

#include <glm/vec4.hpp>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace quenvald {

// A number, a vector or a colour as four numbers, so that one piece of code animates them all.
using Channels = glm::vec4;

inline Channels ToChannels(float value) {
    return {value, 0, 0, 0};
}

inline Channels ToChannels(Vec2 value) {
    return {value, 0, 0};
}

inline Channels ToChannels(Vec3 value) {
    return {value, 0};
}

inline Channels ToChannels(Color value) {
    return {value.r, value.g, value.b, value.a};
}

template <class T>
T FromChannels(Channels channels) {
    if constexpr (std::same_as<T, float>) {
        return channels.x;
    } else if constexpr (std::same_as<T, Color>) {
        return {channels.x, channels.y, channels.z, channels.w};
    } else {
        return T(channels);
    }
}

}  // namespace quenvald
