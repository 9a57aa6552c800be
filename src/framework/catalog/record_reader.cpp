/*
 * Looks up a record's fields by name and remembers those that were asked for and present, so that
 * ReadRecord can report the rest as unknown.
 */
#include "framework/catalog/record_reader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quenvald {

std::vector<std::string> RecordReader::FieldNames() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : _record.json.items()) {
        names.push_back(name);
    }
    return names;
}

bool RecordReader::WasNamed(std::string_view name) const {
    return std::find(_named.begin(), _named.end(), name) != _named.end();
}

std::pair<ContentValue, bool> RecordReader::Take(std::string_view name) {
    // An absent field reads as null. This is static because the returned ContentValue keeps a
    // reference to it.
    static const nlohmann::ordered_json absent;
    const auto found = _record.json.find(name);
    const bool isPresent = found != _record.json.end();
    if (isPresent) _named.emplace_back(name);
    return {ContentValue(_record.loader, isPresent ? *found : absent, faults.In(name)), isPresent};
}

std::optional<std::size_t> RecordReader::Choose(std::string_view name, const std::vector<std::string_view>& names) {
    const auto [value, isPresent] = Take(name);
    if (!isPresent) return std::nullopt;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The index is also the position in Choice's list. A value that is not text equals none of
        // the names.
        if (value.json == names[i]) return i;
    }
    value.faults.Add(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return std::nullopt;
}

}  // namespace quenvald
