#pragma once

#include <optional>
#include <string_view>
#include <system_error>

#include "framework/save/save_version.h"

namespace quenvald {

namespace ProjectSettings {

inline constexpr const char* SaveFileName = "save.json";
inline constexpr const char* AppInfoFileName = "appinfo.json";
inline constexpr const char* StagedSaveFileName = "save.json.staged";

}  // namespace ProjectSettings

// The save and its version file in the data folder, kept in agreement wherever the process dies or the disk fails.
//
// Two files cannot be replaced in one step. So while the version file is out of date, a save goes to a third, the
// staged file; then the version is written, and only then does the staged file become "save.json". A staged file is
// always whole, in the current format and newer than "save.json", whatever the version file says.
//
// Work that is owed is remembered until it succeeds, and every write begins with it.
class SaveFiles final {
public:
    // Owes moving the present save out of the way. Nothing is written until that is done.
    void PlanSetAside() { _mustSetAside = true; }
    // Owes the version file.
    void PlanVersion(SaveVersion version) { _owedVersion = version; }

    // Does what is owed without writing a save, so it must not be called while the one on the disk awaits migration.
    [[nodiscard]] std::error_code Settle();
    [[nodiscard]] std::error_code Write(std::string_view text);

    static bool HasSave();
    [[nodiscard]] static std::error_code RemoveSave();

private:
    std::error_code SetAsideIfOwed();

    bool _mustSetAside = false;
    std::optional<SaveVersion> _owedVersion;
};

}  // namespace quenvald
