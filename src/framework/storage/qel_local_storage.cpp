/*
 * Keeps values in the preferences, with string arrays packed into a single text. SetStringArray
 * records each text's length in the header, and GetStringArray cuts the body apart by those
 * lengths. Both sides count through Utf16Units, and must go on doing so for stored arrays to stay
 * readable.
 */
#include "framework/storage/qel_local_storage.h"

#include <cstdint>
#include <string_view>

#include "framework/storage/base64.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"
#include "platform/text/utf8.h"

namespace quenvald::QelLocalStorage {
namespace {

constexpr std::uint8_t StringArrayCode = 3;
// Each length takes one byte of the header, which can hold no more than this.
constexpr int LongestText = 255;
constexpr char Separator = '|';

// UTF-16 needs a surrogate pair for a character above 0xffff.
int Utf16Units(char32_t character) {
    return character > 0xffff ? 2 : 1;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    while (!text.empty()) {
        units += Utf16Units(TakeCharacter(text));
    }
    return units;
}

// Nothing when the text is too short, or would be cut inside a character.
std::optional<std::string> TakeUnits(std::string_view& text, int units) {
    // TakeCharacter shortens `text` from the front, so the part taken is what `whole` has more
    // than it at the end.
    const std::string_view whole = text;
    while (units > 0 && !text.empty()) {
        units -= Utf16Units(TakeCharacter(text));
    }
    // Above 0, the text ran out; at -1, a character of two units began at the last unit wanted.
    if (units != 0) return std::nullopt;
    return std::string(whole.substr(0, whole.size() - text.size()));
}

std::vector<std::string> Corrupt(const std::string& key) {
    Log::Error("Corrupt preference file for {}", key);
    return {};
}

}  // namespace

int GetInt(const std::string& key) {
    return Prefs().GetInt(PlayerPrefKey + key);
}

void SaveInt(const std::string& key, int value) {
    if (value != 0) {
        Prefs().SetInt(PlayerPrefKey + key, value);
    } else {
        Prefs().Remove(PlayerPrefKey + key);
    }
}

std::optional<std::string> GetString(const std::string& key) {
    return Prefs().GetString(PlayerPrefKey + key);
}

void SaveString(const std::string& key, const std::optional<std::string>& value) {
    if (value) {
        Prefs().SetString(PlayerPrefKey + key, *value);
    } else {
        Prefs().Remove(PlayerPrefKey + key);
    }
}

int GetAppLaunchCount() {
    return GetInt(AppLaunchCountPrefKey);
}

// Nothing here raises the count, so this stays true until a count other than 0 is saved under
// AppLaunchCountPrefKey.
bool IsFirstAppLaunch() {
    return GetAppLaunchCount() == 0;
}

// The texts "ab" and "c" give the header bytes 3, 2, 1 and are stored as "AwIB|abc". The write
// comes after the last length check, so a text that is too long leaves the earlier value as it
// was.
bool SetStringArray(const std::string& key, const std::vector<std::string>& texts) {
    std::vector<std::uint8_t> header{StringArrayCode};
    std::string body;
    for (const std::string& text : texts) {
        const int length = Utf16Length(text);
        if (length > LongestText) {
            Log::Error("Strings cannot be longer than 255 characters when setting {}", key);
            return false;
        }
        header.push_back(static_cast<std::uint8_t>(length));
        body += text;
    }
    Prefs().SetString(key, Base64::Encode(header) + Separator + body);
    return true;
}

std::vector<std::string> GetStringArray(const std::string& key) {
    if (!Prefs().Has(key)) return {};
    const std::string stored = Prefs().GetString(key).value_or("");
    // The Base64 alphabet has no "|", so the first one ends the header, even when the texts
    // contain others.
    const std::size_t separator = stored.find(Separator);
    if (separator == std::string::npos) return Corrupt(key);

    const auto header = Base64::Decode(stored.substr(0, separator));
    // The check for an empty header must come before front(), which is undefined on an empty
    // vector.
    if (!header || header->empty()) return Corrupt(key);
    if (header->front() != StringArrayCode) {
        Log::Error("{} is not a string array", key);
        return {};
    }

    std::vector<std::string> texts;
    std::string_view body = std::string_view(stored).substr(separator + 1);
    // Byte 0 is the type code, so the lengths start at 1. An array without texts has no more than
    // that byte and gives an empty list.
    for (std::size_t i = 1; i < header->size(); ++i) {
        const std::optional<std::string> text = TakeUnits(body, (*header)[i]);
        if (!text) return Corrupt(key);
        texts.push_back(*text);
    }
    return texts;
}

}  // namespace quenvald::QelLocalStorage
