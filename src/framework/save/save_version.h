#pragma once

#include <string>
#include <string_view>

namespace quenvald {

// A version of the game, and with it of the format in which that version saves.
struct SaveVersion {
    int Major = 0;
    int Minor = 0;
    int Revision = 0;

    // From "1.2.3"; further parts are ignored. Throws std::invalid_argument for fewer than three numbers.
    static SaveVersion Parse(std::string_view text);
    std::string ToString() const;

    bool operator==(const SaveVersion&) const = default;
};

// What "appinfo.json" holds: the format of the save beside it.
struct AppInfoSave {
    SaveVersion Version;
};

}  // namespace quenvald
