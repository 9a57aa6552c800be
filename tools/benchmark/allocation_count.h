#pragma once

#include <cstdint>

namespace quenvald {

// How often this program has taken memory from the heap so far.
std::uint64_t AllocationCount();

}  // namespace quenvald
