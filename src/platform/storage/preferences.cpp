/*
 * Loads the pairs once, serves reads and changes from memory, and writes them back as a whole.
 * _values is the live state and _written is the state last loaded or saved; a difference between
 * them makes Save write. EndFrame calls Save, and after a failure it also paces the retries.
 */
#include "platform/storage/preferences.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/json.h"

namespace quenvald {
namespace {

constexpr const char* FileName = "prefs.json";
constexpr float SecondsBetweenRetries = 5;

}  // namespace

Preferences::Preferences(DataFolder& folder) : _folder(folder) {
    const FileContents file = folder.Read(FileName);
    if (file.IsAbsent()) return;
    if (const std::optional<Values> values = Parse(file.text)) {
        _values = _written = *values;
        return;
    }
    Log::Warning("{} is damaged or unreadable: it is set aside and the defaults apply", FileName);
    // SetAside returns an error code, so true means that the damaged file is still in place and
    // Write has to move it first.
    _damagedFileRemains = static_cast<bool>(folder.SetAside(FileName));
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const int* value = Has(key) ? std::get_if<int>(&_values.at(key)) : nullptr;
    return value ? *value : fallback;
}

std::optional<std::string> Preferences::GetString(const std::string& key) const {
    const std::string* value = Has(key) ? std::get_if<std::string>(&_values.at(key)) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

bool Preferences::Save() {
    // After a failure a retry goes ahead even if the values have meanwhile returned to what
    // _written holds.
    if (_values == _written && !_lastWriteFailed) return true;

    if (const std::error_code error = Write()) {
        if (!_lastWriteFailed) Log::Error("cannot write {}: {}", FileName, error.message());
        _lastWriteFailed = true;
        _secondsUntilRetry = SecondsBetweenRetries;
        return false;
    }
    _written = _values;
    _lastWriteFailed = false;
    return true;
}

void Preferences::EndFrame(float unscaledSeconds) {
    if (_lastWriteFailed) _secondsUntilRetry -= unscaledSeconds;
    // Only this path waits: after a failure the countdown runs from 5 seconds, while a direct call
    // of Save tries at once.
    if (!_lastWriteFailed || _secondsUntilRetry <= 0) Save();
}

std::optional<Preferences::Values> Preferences::Parse(const std::string& text) {
    const std::optional<Json> object = ParseJson(text);
    if (!object || !object->is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : object->items()) {
        if (const std::optional<int> number = JsonToInt(value)) {
            values[key] = *number;
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else {
            // One value of another kind rejects the whole file. Skipping it would drop it from the
            // file at the next write.
            return std::nullopt;
        }
    }
    return values;
}

std::error_code Preferences::Write() {
    // This comes before Replace, which would otherwise take the damaged file's place. An error
    // here counts as a failed write, so the move is retried too.
    if (_damagedFileRemains && _folder.Exists(FileName)) {
        if (const std::error_code error = _folder.SetAside(FileName)) return error;
    }
    _damagedFileRemains = false;

    Json object = Json::object();
    for (const auto& [key, value] : _values) {
        object[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    return _folder.Replace(FileName, DumpJson(object));
}

Preferences& Prefs() {
    return *App().preferences;
}

}  // namespace quenvald
