#pragma once

#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <variant>

namespace quenvald {

class DataFolder;

// Integers and texts by key, kept in "prefs.json" as one flat object. A change is written at the end of its frame. A
// damaged file is set aside and the defaults apply. A key that holds the other kind of value reads as absent.
class Preferences final {
public:
    explicit Preferences(DataFolder& folder);

    bool Has(const std::string& key) const { return _values.contains(key); }
    int GetInt(const std::string& key, int fallback = 0) const;
    std::optional<std::string> GetString(const std::string& key) const;

    void SetInt(const std::string& key, int value) { _values[key] = value; }
    void SetString(const std::string& key, const std::string& value) { _values[key] = value; }
    void Remove(const std::string& key) { _values.erase(key); }
    void Clear() { _values.clear(); }

    // Writes now, if anything differs from the file. A failure is logged once, and tried again every few seconds.
    bool Save();

    void EndFrame(float unscaledSeconds);

private:
    using Values = std::map<std::string, std::variant<int, std::string>>;

    static std::optional<Values> Parse(const std::string& text);
    std::error_code Write();

    DataFolder& _folder;
    Values _values;
    Values _written;
    bool _damagedFileRemains = false;
    bool _lastWriteFailed = false;
    float _secondsUntilRetry = 0;
};

// The running application's preferences.
Preferences& Prefs();

}  // namespace quenvald
