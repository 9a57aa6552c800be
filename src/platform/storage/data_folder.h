#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/storage/file_system.h"

namespace quenvald {

// The folder that holds the player's files. Wherever the process dies or the disk fails, a replaced file is found
// whole: the old one or the new one. Every change answers its error, which is empty on success; nothing is logged here.
//
//     if (const std::error_code error = App().dataFolder->Replace("save.json", text)) ...
class DataFolder final {
public:
    explicit DataFolder(IFileSystem& files) : _files(files) {}

    FileContents Read(const std::string& name) const { return _files.Read(name); }
    bool Exists(const std::string& name) const { return _files.Size(name).has_value(); }
    // 0 when there is no such file.
    std::uint64_t Size(const std::string& name) const { return _files.Size(name).value_or(0); }

    // Success means that the text is on the disk. A failure leaves the old file, unless only the last step failed, the
    // flush of the folder: then the new one is in place but might not outlast a power cut.
    [[nodiscard]] std::error_code Replace(const std::string& name, std::string_view text);

    // Moves a file out of the way to the first free name of "NAME.aside-1", "NAME.aside-2" and so on.
    [[nodiscard]] std::error_code SetAside(const std::string& name);

    // Takes the place of any file named `to`, in one step.
    [[nodiscard]] std::error_code Rename(const std::string& from, const std::string& to);

    // A file that is not there counts as removed.
    [[nodiscard]] std::error_code Remove(const std::string& name);

    // For logs: it does not wait for the disk.
    [[nodiscard]] std::error_code Append(const std::string& name, std::string_view text);

private:
    IFileSystem& _files;
};

}  // namespace quenvald
