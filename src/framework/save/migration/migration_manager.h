#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/save/migration/migrator.h"

namespace quenvald::Migration {

// Brings the text of an old save up to date, by offering it to every migrator from the oldest to the newest. Each sees
// the version that the one before it reached.
class MigrationManager final {
public:
    // The version of the last migrator.
    static constexpr SaveVersion CurrentFormat{0, 12, 0};

    MigrationManager();

    bool NeedsMigration(const SaveVersion& version) const;
    // Answers whether any step ran. The text of a discarded save ends up empty. Throws a SaveFormatError.
    bool TryMigrate(SaveVersion& version, std::string& text) const;

private:
    std::vector<std::unique_ptr<Migrator>> _migrators;
};

}  // namespace quenvald::Migration
