#pragma once

#include <string>

#include "framework/save/save_version.h"

namespace quenvald::Migration {

// One step from an older format of the save to the next. It knows the versions that it applies to, rewrites the text
// and moves the version on to its own.
class Migrator {
public:
    virtual ~Migrator() = default;

    virtual bool NeedsMigration(const SaveVersion& version) const = 0;
    // Throws a SaveFormatError for a text that is not a save.
    virtual void Migrate(std::string& text) const = 0;
    virtual void RefreshVersion(SaveVersion& version) const = 0;

    bool TryMigrate(SaveVersion& version, std::string& text) const {
        if (!NeedsMigration(version)) return false;
        Migrate(text);
        RefreshVersion(version);
        return true;
    }
};

}  // namespace quenvald::Migration
