#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

#include "framework/save/save_files.h"
#include "framework/save/save_version.h"
#include "platform/core/signal.h"
#include "platform/scene/component.h"

namespace quenvald {

class IRegistry;
struct PlayerSave_0_5;

// What start-up learns from loading the save.
struct SaveInfo {
    bool IsReturningPlayer = false;
    bool HasMigrated = false;
    // The save could not be read and is set aside. The player counts as new and should be told why.
    bool WasDamaged = false;
    std::string PreviousVersion;
    std::string CurrentVersion;
};

// Loads the player's records at start-up, migrating them if they are old, and writes them back when a registry has
// changed them: at the end of the frame, at most once a period, and at once on pause, loss of focus and quitting. While
// the game is paused or out of focus, every change is written at the end of its frame, since the process may then be
// killed without a word. A write that fails leaves the old save, is logged and told once, and is tried again every few
// seconds.
class SaveManager final : public Component {
public:
    // The least real time between two automatic writes, in seconds.
    int autoSaveTime = 60;

    // The last chance to finish a change that must not be written half done.
    Signal<> OnSaving;
    // Once when writes begin to fail, and again only after one has succeeded.
    Signal<> OnWriteFailed;

    // Call it once, with fresh records that live as long as the manager. A new player's are left as they are.
    void TryLoad(PlayerSave_0_5& save, SaveInfo& saveInfo);
    void Register(IRegistry& registry);

    // Writes now, and answers whether the records are on the disk.
    bool Save();
    // Writes when this frame's changes are complete, whatever the period: for what must not be lost, like a purchase.
    void SaveAtEndOfFrame();

    static bool HasSaveFile() { return SaveFiles::HasSave(); }
    // Answers whether the save is gone. If so, this process writes no other, and the next start is a new player's.
    bool DeleteSaveAndStopSaving();

    static SaveVersion GetCurrentVersion();
    // Whether the last write failed, so that what the player does now may not be kept.
    bool IsWriteFailing() const { return _lastWriteFailed; }

    void LateUpdate() override;
    void FocusChanged(bool focused) override;
    void PauseChanged(bool paused) override;
    void Quitting() override;

private:
    void MarkDirty();
    void SaveBeforeInterruption();
    std::error_code Write();
    void Report(std::error_code error);

    SaveFiles _files;
    // Null before loading and after the save was deleted.
    const PlayerSave_0_5* _saveData = nullptr;
    float _nextSaveTime = 0;
    bool _isDirty = false;
    bool _isUrgent = false;
    bool _lastWriteFailed = false;
    bool _hasFocus = true;
    bool _isPaused = false;
    bool _migrationIsUnwritten = false;
    std::optional<std::uint64_t> _interruptedFrame;
};

}  // namespace quenvald
