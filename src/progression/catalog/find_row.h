#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace quenvald {

// The first row of a table whose column holds a value, or null.
template <class Row, class Column, class Value>
const Row* FindRow(const std::vector<Row>& rows, Column column, const Value& value) {
    const auto found = std::ranges::find_if(rows, [&](const Row& row) { return std::invoke(column, row) == value; });
    return found == rows.end() ? nullptr : &*found;
}

// The same for a list of records.
template <class Record, class Field, class Value>
const Record* FindRecord(const std::vector<const Record*>& records, Field field, const Value& value) {
    const Record* const* found = FindRow(records, field, value);
    return found ? *found : nullptr;
}

}  // namespace quenvald
