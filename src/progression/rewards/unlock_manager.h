#pragma once

namespace quenvald {

class AbilityData;
class ChapterRegistry;
class DataAsset;
class Database;
class PlayerRegistry;
struct UnlockRequirement;

// Decides whether a feature, an item or an ability is available yet. What the unlock table does not name always is.
class UnlockManager final {
public:
    UnlockManager(const PlayerRegistry& playerRegistry, const ChapterRegistry& chapterRegistry,
                  const Database& database)
        : _playerRegistry(playerRegistry), _chapterRegistry(chapterRegistry), _database(database) {}

    bool HasRequirements(const UnlockRequirement& requirement) const;
    bool HasRequirements(const UnlockRequirement* requirement) const;

    const UnlockRequirement* GetUnlockRequirement(const DataAsset* item) const;
    bool IsItemUnlocked(const DataAsset* item) const;
    bool IsAbilityUnlocked(const AbilityData& ability) const;

private:
    const PlayerRegistry& _playerRegistry;
    const ChapterRegistry& _chapterRegistry;
    const Database& _database;
};

}  // namespace quenvald
