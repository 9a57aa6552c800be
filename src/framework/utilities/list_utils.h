#pragma once

#include <algorithm>
#include <iterator>

namespace quenvald::ListUtils {

// The position of the first element that equals the value, or -1.
template <class List, class Value>
int FindIndex(const List& list, const Value& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

}  // namespace quenvald::ListUtils
