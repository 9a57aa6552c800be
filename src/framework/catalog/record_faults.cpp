/*
 * Builds the place of a fault as a path, copying itself for each step down, so the parent's path
 * stays unchanged.
 */
#include "framework/catalog/record_faults.h"

#include <fmt/core.h>

namespace quenvald {

RecordFaults RecordFaults::In(std::string_view field) const {
    RecordFaults inner = *this;
    if (!_field.empty()) inner._field += '.';
    // From "rewards", At(2) and then In("amount") give "rewards[2].amount".
    inner._field += field;
    return inner;
}

RecordFaults RecordFaults::At(std::size_t index) const {
    RecordFaults inner = *this;
    inner._field += fmt::format("[{}]", index);
    return inner;
}

void RecordFaults::Add(std::string_view problem) const {
    _lines->push_back(_field.empty() ? fmt::format("{}: {}", _record, problem)
                                     : fmt::format("{}: {}: {}", _record, _field, problem));
}

}  // namespace quenvald
