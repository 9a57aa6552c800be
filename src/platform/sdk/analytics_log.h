#pragma once

#include <cstdint>
#include <string_view>

#include "platform/storage/json.h"

namespace quenvald {

class DataFolder;

// The local file that receives what the analytics services would: one {"service", "name", "properties"} a line. A full
// file takes the place of the one before it, so the two together stay bounded. A line that cannot be written is
// dropped.
class AnalyticsLog final {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr const char* OlderFileName = "analytics.old.jsonl";
    static constexpr std::uint64_t LargestFileSize = 1 << 20;

    explicit AnalyticsLog(DataFolder& folder) : _folder(folder) {}

    void Record(std::string_view service, std::string_view name);
    void Record(std::string_view service, std::string_view name, const Json& properties);

private:
    DataFolder& _folder;
    bool _hasWarned = false;
};

}  // namespace quenvald
