#pragma once

#include <optional>
#include <string>
#include <vector>

// The corner of the preferences in which analytics and experiments keep their values. Integers and texts go under a
// common prefix, and a 0 or a missing text removes its key.
namespace quenvald::QelLocalStorage {

inline constexpr const char* PlayerPrefKey = "LocalStorage.";
inline constexpr const char* AppLaunchCountPrefKey = "AppLaunchCount";

int GetInt(const std::string& key);
void SaveInt(const std::string& key, int value);
std::optional<std::string> GetString(const std::string& key);
void SaveString(const std::string& key, const std::optional<std::string>& value);

int GetAppLaunchCount();
bool IsFirstAppLaunch();

// An array is one text under its bare key: a Base64 header (the byte 3, then each text's length in UTF-16 units), "|"
// and the texts back to back. A text of more than 255 units is logged as an error, and nothing is stored.
bool SetStringArray(const std::string& key, const std::vector<std::string>& texts);
// Empty for a key that is absent, and for a corrupt one, which is logged as an error.
std::vector<std::string> GetStringArray(const std::string& key);

}  // namespace quenvald::QelLocalStorage
