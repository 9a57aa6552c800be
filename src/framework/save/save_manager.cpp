#include "framework/save/save_manager.h"

#include <algorithm>
#include <utility>

#include "framework/save/i_registry.h"
#include "framework/save/save_loader.h"
#include "framework/save/save_text.h"
#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"

namespace quenvald {
namespace {

constexpr int SecondsBetweenRetries = 5;

SaveInfo Describe(const LoadedSave& loaded, const SaveVersion& applicationVersion) {
    return {.IsReturningPlayer = loaded.records.has_value(),
            .HasMigrated = loaded.migratedFrom.has_value(),
            .WasDamaged = loaded.damage.has_value(),
            .PreviousVersion = loaded.records ? loaded.migratedFrom.value_or(applicationVersion).ToString() : "",
            .CurrentVersion = applicationVersion.ToString()};
}

}  // namespace

void SaveManager::TryLoad(PlayerSave_0_5& save, SaveInfo& saveInfo) {
    LoadedSave loaded = LoadSave(GetCurrentVersion());
    saveInfo = Describe(loaded, GetCurrentVersion());
    if (loaded.damage) Log::Warning("the save cannot be read and is set aside: {}", *loaded.damage);

    _saveData = &save;
    if (loaded.records) {
        save = std::move(*loaded.records);
    } else {
        _files.PlanSetAside();
    }
    if (loaded.versionToRecord) _files.PlanVersion(*loaded.versionToRecord);

    if (loaded.migratedFrom) {
        _migrationIsUnwritten = true;
        Save();
    } else {
        // A new player's records are not written before start-up has filled them: they would load as a returning
        // player who owns nothing.
        Report(_files.Settle());
    }
}

void SaveManager::Register(IRegistry& registry) {
    registry.OnChanged.Subscribe(*this, &SaveManager::MarkDirty);
}

bool SaveManager::Save() {
    if (!_saveData) return false;
    OnSaving.Raise();
    const std::error_code error = Write();
    Report(error);
    _isDirty = static_cast<bool>(error);
    _isUrgent = false;
    _nextSaveTime = static_cast<float>(error ? std::min(autoSaveTime, SecondsBetweenRetries) : autoSaveTime);
    return !error;
}

void SaveManager::SaveAtEndOfFrame() {
    _isUrgent = true;
    MarkDirty();
}

bool SaveManager::DeleteSaveAndStopSaving() {
    const std::error_code error = SaveFiles::RemoveSave();
    if (error) Log::Warning("cannot delete {}: {}", ProjectSettings::SaveFileName, error.message());
    if (HasSaveFile()) return false;
    _saveData = nullptr;
    return true;
}

SaveVersion SaveManager::GetCurrentVersion() {
    return SaveVersion::Parse(App().settings.version);
}

void SaveManager::LateUpdate() {
    // In the background a phone may kill the game at any moment, and a rewarded advertisement's reward usually arrives
    // there. A write that is failing still waits for its retry.
    const bool isInBackground = !_hasFocus || _isPaused;
    const bool isDue = _nextSaveTime <= 0 || _isUrgent || (isInBackground && !_lastWriteFailed);
    if (_isDirty && isDue) {
        Save();
    } else if (_nextSaveTime > 0) {
        _nextSaveTime -= Time::UnscaledDeltaTime();
    }
}

void SaveManager::FocusChanged(bool focused) {
    _hasFocus = focused;
    if (!focused) SaveBeforeInterruption();
}

void SaveManager::PauseChanged(bool paused) {
    _isPaused = paused;
    if (paused) SaveBeforeInterruption();
}

void SaveManager::Quitting() {
    SaveBeforeInterruption();
}

void SaveManager::MarkDirty() {
    _isDirty = true;
    // Services made after the manager hear of an interruption after it, and there may be no next frame to write what
    // they change.
    if (_interruptedFrame == Time::FrameCount()) Save();
}

void SaveManager::SaveBeforeInterruption() {
    _interruptedFrame = Time::FrameCount();
    if (_isDirty) Save();
}

std::error_code SaveManager::Write() {
    // A migration may change preferences too, and is never run again once its save is on the disk.
    if (_migrationIsUnwritten && !Prefs().Save()) return std::make_error_code(std::errc::io_error);
    _migrationIsUnwritten = false;
    return _files.Write(WriteSaveText(*_saveData));
}

void SaveManager::Report(std::error_code error) {
    const bool beginsToFail = error && !_lastWriteFailed;
    _lastWriteFailed = static_cast<bool>(error);
    if (!beginsToFail) return;
    Log::Error("cannot write {}: {}", ProjectSettings::SaveFileName, error.message());
    OnWriteFailed.Raise();
}

}  // namespace quenvald
