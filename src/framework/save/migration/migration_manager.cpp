/*
 * Carries one version and one text through the migrators in list order, so a 0.7.2 save passes
 * 0.7.4, 0.8.0 and so on up to 0.12.0.
 */
#include "framework/save/migration/migration_manager.h"

#include <algorithm>

#include "framework/save/migration/migrators.h"

namespace quenvald::Migration {

// The order matters: a late step run first would set its own version and make the earlier ones
// skip.
MigrationManager::MigrationManager() {
    _migrators.push_back(std::make_unique<Migrator_0_5_3>());
    _migrators.push_back(std::make_unique<Migrator_0_6_0>());
    _migrators.push_back(std::make_unique<Migrator_0_7_4>());
    _migrators.push_back(std::make_unique<Migrator_0_8_0>());
    _migrators.push_back(std::make_unique<Migrator_0_9_0>());
    _migrators.push_back(std::make_unique<Migrator_0_11_0>());
    _migrators.push_back(std::make_unique<Migrator_0_12_0>());
}

bool MigrationManager::NeedsMigration(const SaveVersion& version) const {
    return std::ranges::any_of(_migrators, [&](const auto& migrator) { return migrator->NeedsMigration(version); });
}

bool MigrationManager::TryMigrate(SaveVersion& version, std::string& text) const {
    bool hasMigrated = false;
    for (const auto& migrator : _migrators) {
        // A 0.4.0 save stops here with version 0.5.3 and an empty text, and the answer is still
        // true.
        if (text.empty()) break;
        if (migrator->TryMigrate(version, text)) hasMigrated = true;
    }
    return hasMigrated;
}

}  // namespace quenvald::Migration
