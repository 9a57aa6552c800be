#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quenvald {

// Where the faults of one place in the content go. Each becomes a line "file: record: field: what is wrong".
class RecordFaults final {
public:
    RecordFaults(std::vector<std::string>& lines, std::string record) : _lines(&lines), _record(std::move(record)) {}

    // The same for a field of this place, or for an element of it.
    RecordFaults In(std::string_view field) const;
    RecordFaults At(std::size_t index) const;

    void Add(std::string_view problem) const;
    void Add(std::string_view field, std::string_view problem) const { In(field).Add(problem); }

private:
    std::vector<std::string>* _lines;
    std::string _record;
    std::string _field;
};

}  // namespace quenvald
