#pragma once

#include "framework/save/migration/migrator.h"

namespace quenvald::Migration {

// Discards the saves of the earliest builds, by emptying the text.
class Migrator_0_5_3 final : public Migrator {
public:
    bool NeedsMigration(const SaveVersion& v) const override { return v.Major == 0 && v.Minor <= 5 && v.Revision < 3; }
    void Migrate(std::string& text) const override;
    void RefreshVersion(SaveVersion& version) const override { version = {0, 5, 3}; }
};

// Currencies become a list, and bows become gear.
class Migrator_0_6_0 final : public Migrator {
public:
    bool NeedsMigration(const SaveVersion& v) const override { return v.Major == 0 && v.Minor < 6; }
    void Migrate(std::string& text) const override;
    void RefreshVersion(SaveVersion& version) const override { version = {0, 6, 0}; }
};

// The launch count moves to local storage. The text stays as it is.
class Migrator_0_7_4 final : public Migrator {
public:
    bool NeedsMigration(const SaveVersion& v) const override { return v.Major == 0 && v.Minor == 7 && v.Revision < 4; }
    void Migrate(std::string& text) const override;
    void RefreshVersion(SaveVersion& version) const override { version = {0, 7, 4}; }
};

// The copies of a piece of gear become one stack.
class Migrator_0_8_0 final : public Migrator {
public:
    bool NeedsMigration(const SaveVersion& v) const override { return v.Major == 0 && v.Minor < 8; }
    void Migrate(std::string& text) const override;
    void RefreshVersion(SaveVersion& version) const override { version = {0, 8, 0}; }
};

// A coin is worth twenty of the old ones.
class Migrator_0_9_0 final : public Migrator {
public:
    bool NeedsMigration(const SaveVersion& v) const override { return v.Major == 0 && v.Minor < 9; }
    void Migrate(std::string& text) const override;
    void RefreshVersion(SaveVersion& version) const override { version = {0, 9, 0}; }
};

// Golden apples arrive, and energy starts full on its new clock.
class Migrator_0_11_0 final : public Migrator {
public:
    bool NeedsMigration(const SaveVersion& v) const override { return v.Major == 0 && v.Minor <= 10; }
    void Migrate(std::string& text) const override;
    void RefreshVersion(SaveVersion& version) const override { version = {0, 11, 0}; }
};

// A chapter's progress becomes that of its first difficulty.
class Migrator_0_12_0 final : public Migrator {
public:
    bool NeedsMigration(const SaveVersion& v) const override { return v.Major == 0 && v.Minor < 12; }
    void Migrate(std::string& text) const override;
    void RefreshVersion(SaveVersion& version) const override { version = {0, 12, 0}; }
};

}  // namespace quenvald::Migration
