/*
 * Turns each analytics call into a line of JSON and appends it to a file, which is renamed first
 * if the line would overfill it.
 */
#include "platform/sdk/analytics_log.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"

namespace quenvald {

void AnalyticsLog::Record(std::string_view service, std::string_view name) {
    Record(service, name, Json());
}

void AnalyticsLog::Record(std::string_view service, std::string_view name, const Json& properties) {
    const Json entry = {
        {"service", service}, {"name", name}, {"properties", properties.is_null() ? Json::object() : properties}};
    const std::string line = DumpJson(entry) + '\n';

    std::error_code error;
    // At 1,048,000 bytes a line of 576 still fits, newline included, but one of 577 forces the
    // rename. If that fails, nothing is appended.
    if (_folder.Size(FileName) + line.size() > LargestFileSize) error = _folder.Rename(FileName, OlderFileName);
    if (!error) error = _folder.Append(FileName, line);
    if (error && !std::exchange(_hasWarned, true)) Log::Warning("cannot write {}: {}", FileName, error.message());
}

}  // namespace quenvald
