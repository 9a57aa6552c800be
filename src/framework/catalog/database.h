#pragma once

#include <memory>
#include <utility>

namespace quenvald {

class DatabaseConfig;

// The catalog in force: the default one, or an experiment's variant of it. Readers ask each time they need it.
class Database final {
public:
    explicit Database(std::shared_ptr<const DatabaseConfig> catalog) : _currentDatabase(std::move(catalog)) {}

    const DatabaseConfig& Current() const {
        return _databaseConfigOverride ? *_databaseConfigOverride : *_currentDatabase;
    }

    // Null goes back to the default.
    void OverrideDatabase(std::shared_ptr<const DatabaseConfig> variant) {
        _databaseConfigOverride = std::move(variant);
    }

private:
    std::shared_ptr<const DatabaseConfig> _currentDatabase;
    std::shared_ptr<const DatabaseConfig> _databaseConfigOverride;
};

}  // namespace quenvald
