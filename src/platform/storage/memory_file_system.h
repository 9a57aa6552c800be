#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/storage/file_system.h"

namespace quenvald {

enum class FileFault {
    // The operation reports an error, and a write leaves half of its text.
    Fail,
    // The process dies before the operation. Names stay as they are, but contents that were not flushed are lost.
    Kill,
    // The same, and the names also go back to the last flush of the folder.
    PowerCut,
};

// A folder in memory that knows what has reached the "disk", and can go wrong at any one operation. A process that has
// been killed notices nothing and runs on; Restart() then throws away all that it has done since.
//
//     for (int n = 1;; ++n) {
//         MemoryFileSystem files;
//         files.InjectFault(FileFault::Kill, n);
//         Save(files);
//         if (!files.FaultHasStruck()) break;
//         files.Restart();
//         ...
//     }
class MemoryFileSystem final : public IFileSystem {
public:
    // Sets up a file that has long been on the disk.
    void Put(const std::string& name, std::string_view text);
    std::vector<std::string> Names() const;

    // Strikes at the given change from now on, 1 being the next. Everything but reading is a change.
    void InjectFault(FileFault fault, int change);
    bool FaultHasStruck() const { return _faultHasStruck; }
    int ChangeCount() const { return _changeCount; }

    // Leaves what the next process would find. A fault that has not struck yet stays in wait.
    void Restart();

    FileContents Read(const std::string& name) const override;
    std::optional<std::uint64_t> Size(const std::string& name) const override;
    std::error_code Write(const std::string& name, std::string_view text) override;
    std::error_code Append(const std::string& name, std::string_view text) override;
    std::error_code Rename(const std::string& from, const std::string& to) override;
    std::error_code Remove(const std::string& name) override;
    std::error_code Flush(const std::string& name) override;
    std::error_code FlushFolder() override;

    // While set, every change fails and does nothing.
    bool readOnly = false;
    // These files cannot be read until they are renamed.
    std::set<std::string> unreadable;

private:
    struct File {
        std::string text;
        std::string flushedText;
    };
    using Folder = std::map<std::string, std::shared_ptr<File>>;

    std::error_code BeginChange();
    File& Create(const std::string& name);

    Folder _folder;
    Folder _flushedFolder;
    std::optional<std::map<std::string, std::string>> _survivors;
    FileFault _fault = FileFault::Fail;
    int _faultyChange = 0;
    int _changeCount = 0;
    bool _faultHasStruck = false;
};

}  // namespace quenvald
