#pragma once

#include <string>

namespace quenvald {

// An amount in three figures, for a counter that has no room for all of them: "12.3K", "1.25M", "2.14B". The rest is
// cut off rather than rounded, so that a balance never looks larger than it is.
std::string ShortAmount(int amount);

}  // namespace quenvald
