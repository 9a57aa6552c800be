/*
 * Performs the file operations by which a save reaches the disk. Write first sets old files aside
 * if that is owed, then puts the text in the staged file or in save.json, and lets Settle finish
 * the version and the rename. The first error ends each sequence, and what is still owed stays
 * noted for the next call.
 */
#include "framework/save/save_files.h"

#include <algorithm>
#include <array>

#include "framework/save/save_text.h"
#include "platform/app/application.h"
#include "platform/storage/data_folder.h"

namespace quenvald {
namespace {

using namespace ProjectSettings;

// The staged file goes last, so that a stop in between does not uncover the older save that it stands for.
constexpr std::array FilesOfTheSave{SaveFileName, StagedSaveFileName};

DataFolder& Folder() {
    return *App().dataFolder;
}

}  // namespace

std::error_code SaveFiles::Settle() {
    if (const std::error_code error = SetAsideIfOwed()) return error;
    if (!_owedVersion) return {};

    std::error_code error = Folder().Replace(AppInfoFileName, WriteSaveText(AppInfoSave{*_owedVersion}));
    if (!error && Folder().Exists(StagedSaveFileName)) error = Folder().Rename(StagedSaveFileName, SaveFileName);
    // Cleared only after the rename, so a failed rename leaves the next call to repeat both steps.
    if (!error) _owedVersion.reset();
    return error;
}

std::error_code SaveFiles::Write(std::string_view text) {
    std::error_code error = SetAsideIfOwed();
    if (!error) error = Folder().Replace(_owedVersion ? StagedSaveFileName : SaveFileName, text);
    return error ? error : Settle();
}

bool SaveFiles::HasSave() {
    return std::ranges::any_of(FilesOfTheSave, [](const char* name) { return Folder().Exists(name); });
}

std::error_code SaveFiles::RemoveSave() {
    for (const char* name : FilesOfTheSave) {
        if (const std::error_code error = Folder().Remove(name)) return error;
    }
    return {};
}

std::error_code SaveFiles::SetAsideIfOwed() {
    if (!_mustSetAside) return {};
    for (const char* name : FilesOfTheSave) {
        // After a partial failure the files already moved are absent, so a repeated call passes
        // over them.
        if (Folder().Read(name).IsAbsent()) continue;
        if (const std::error_code error = Folder().SetAside(name)) return error;
    }
    _mustSetAside = false;
    return {};
}

}  // namespace quenvald
