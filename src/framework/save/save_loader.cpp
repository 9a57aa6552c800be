/*
 * Decides at start-up which file holds the player's records and what the caller must do about the
 * files. LoadSave reads all three files, turns the version file into a version or nothing, and
 * passes the text to one of three loaders: for a staged save, for a save without a readable
 * version, or for one that may need migrating. They convert the text through ReadRecords, and a
 * SaveFormatError on the way becomes the damage in a result without records.
 */
#include "framework/save/save_loader.h"

#include <algorithm>

#include "framework/save/legacy_save_records.h"
#include "framework/save/migration/migration_manager.h"
#include "framework/save/save_files.h"
#include "framework/save/save_text.h"
#include "framework/utilities/time_utils.h"
#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/storage/data_folder.h"

namespace quenvald {
namespace {

using Migration::MigrationManager;

std::optional<SaveVersion> ReadVersion(const FileContents& file) {
    // A missing number must not read as 0, which would pass for a version so old that its save is discarded.
    constexpr AppInfoSave Unread{{-1, -1, -1}};
    try {
        const SaveVersion version = ReadSaveText(file.text, Unread).Version;
        // With {"Version": {"Major": 0, "Minor": 4}} the Revision stays -1, the minimum is -1 and
        // the version counts as unreadable.
        if (std::min({version.Major, version.Minor, version.Revision}) < 0) return std::nullopt;
        return version;
    } catch (const SaveFormatError&) {
        return std::nullopt;
    }
}

const std::string& TextOf(const FileContents& file) {
    if (!file.WasRead()) throw SaveFormatError(file.error.message());
    // An empty text must not get past here, because LoadAndMigrate takes a text that is empty
    // after migration as discarded.
    if (file.text.empty()) throw SaveFormatError("the file is empty");
    return file.text;
}

// A timestamp that does not parse would stop the game at every start. It costs one timer, not the whole save.
void ForgetIfMalformed(std::string& timestamp) {
    if (timestamp.empty() || TimeUtils::IsTimestamp(timestamp)) return;
    Log::Warning("the save holds \"{}\" in place of a timestamp", timestamp);
    timestamp.clear();
}

PlayerSave_0_5 ReadRecords(const std::string& text) {
    auto save = ReadSaveText<PlayerSave_0_5>(text);
    ForgetIfMalformed(save.dailyQuest.timestamp);
    for (RefillableSave_0_1& refillable : save.refillables) {
        ForgetIfMalformed(refillable.lastRefillTimestamp);
    }
    for (ChestSave_0_1& chest : save.chests) {
        ForgetIfMalformed(chest.lastTimestamp);
    }
    for (FreeRewardSave_0_1& reward : save.freeRewards) {
        ForgetIfMalformed(reward.lastTimestamp);
    }
    return save;
}

// Unknown keys are ignored, so an old save would read as a current one, minus its coins, gear or stages.
bool ShowsOlderFormat(const std::string& text, const PlayerSave_0_5& save) {
    // The same text is read a second time as the older record, to reach keys that ReadRecords
    // passed over.
    const auto legacy = ReadSaveText<PlayerSave_0_4>(text);
    const auto isSingleCopy = [](const GearSave_0_1& gear) { return !gear.gearId.empty() && gear.count == 0; };
    const auto lacksDifficulties = [](const ChapterSave_0_4& chapter) {
        return chapter.topStage > 0 && chapter.difficultySaves.empty();
    };
    return legacy.softCurrency != 0 || legacy.hardCurrency != 0 || !legacy.weapons.empty() ||
           std::ranges::any_of(save.gears, isSingleCopy) || std::ranges::any_of(save.chapters, lacksDifficulties);
}

// The last process stopped, or the disk failed, before the staged save had taken its place.
LoadedSave LoadStaged(const std::string& text, std::optional<SaveVersion> recorded) {
    // A staged save is already in the current format, so no migrator runs even if the recorded
    // version is old. That version then goes into migratedFrom, which makes SaveManager write the
    // save again and store the preferences that the migration may have changed.
    const bool isOld = recorded && MigrationManager().NeedsMigration(*recorded);
    return {.records = ReadRecords(text),
            .versionToRecord = recorded && !isOld ? *recorded : MigrationManager::CurrentFormat,
            .migratedFrom = isOld ? recorded : std::nullopt};
}

LoadedSave LoadWithoutVersion(const std::string& text, const SaveVersion& applicationVersion) {
    PlayerSave_0_5 records = ReadRecords(text);
    if (ShowsOlderFormat(text, records)) throw SaveFormatError("it is old, and the version file cannot say how old");
    Log::Warning("{} is damaged and is written anew", ProjectSettings::AppInfoFileName);
    return {.records = std::move(records), .versionToRecord = applicationVersion};
}

LoadedSave LoadAndMigrate(std::string text, const SaveVersion& recorded, const SaveVersion& applicationVersion) {
    SaveVersion reached = recorded;
    // Nothing was migrated, so versionToRecord stays empty and the version file is left alone.
    if (!MigrationManager().TryMigrate(reached, text)) return {.records = ReadRecords(text)};
    const bool wasDiscarded = text.empty();
    // With neither records nor damage, the player counts as new and no warning is logged by
    // SaveManager.
    if (wasDiscarded) return {.versionToRecord = applicationVersion};
    return {.records = ReadRecords(text), .versionToRecord = reached, .migratedFrom = recorded};
}

}  // namespace

LoadedSave LoadSave(const SaveVersion& applicationVersion) {
    const DataFolder& folder = *App().dataFolder;
    const FileContents appInfo = folder.Read(ProjectSettings::AppInfoFileName);
    const FileContents staged = folder.Read(ProjectSettings::StagedSaveFileName);
    const FileContents save = folder.Read(ProjectSettings::SaveFileName);
    const std::optional<SaveVersion> recorded = ReadVersion(appInfo);

    try {
        // Tested first, so that a staged save is used even where the version file or save.json is
        // absent.
        if (!staged.IsAbsent()) return LoadStaged(TextOf(staged), recorded);
        // A missing version file makes a new player even beside a save.json, whereas one that
        // exists but cannot be understood leads to LoadWithoutVersion.
        if (appInfo.IsAbsent() || save.IsAbsent()) return {.versionToRecord = applicationVersion};
        if (!recorded) return LoadWithoutVersion(TextOf(save), applicationVersion);
        return LoadAndMigrate(TextOf(save), *recorded, applicationVersion);
    } catch (const SaveFormatError& error) {
        return {.versionToRecord = applicationVersion, .damage = error.what()};
    }
}

}  // namespace quenvald
