#pragma once

#include <string>

#include "platform/core/random.h"

namespace quenvald::UniqueId {

// 32 random lower-case hexadecimal digits, grouped 8-4-4-4-12.
inline std::string Get() {
    return Random::NewGuid();
}

}  // namespace quenvald::UniqueId
