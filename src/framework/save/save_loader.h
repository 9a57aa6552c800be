#pragma once

#include <optional>
#include <string>

#include "framework/save/save_records.h"
#include "framework/save/save_version.h"

namespace quenvald {

// What start-up found in the data folder, and what must be done to the files because of it.
struct LoadedSave {
    // In the current format. Nothing for a new player, in which case any save on the disk is to be set aside.
    std::optional<PlayerSave_0_5> records;
    // What the version file should say, unless it can stay as it is.
    std::optional<SaveVersion> versionToRecord;
    std::optional<SaveVersion> migratedFrom;
    // Why the save could not be used, if it is damaged.
    std::optional<std::string> damage;
};

// Reads the save and migrates it in memory. It changes no file, and copes with anything that they may hold.
LoadedSave LoadSave(const SaveVersion& applicationVersion);

}  // namespace quenvald
