#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace quenvald {

// The outcome of reading a whole file. One that is not there is told apart from one that is there and cannot be read,
// because only the first may be written over.
struct FileContents {
    std::string text;
    std::error_code error;

    bool WasRead() const { return !error; }
    bool IsAbsent() const { return error == std::errc::no_such_file_or_directory; }
};

// The primitive operations on the files of one folder. None of them is safe against a crash by itself; the game goes
// through DataFolder, which combines them into operations that are.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    virtual FileContents Read(const std::string& name) const = 0;
    // Nothing when there is no such file.
    virtual std::optional<std::uint64_t> Size(const std::string& name) const = 0;

    // Creates or empties the file first. A failure may leave a part of the text in it.
    virtual std::error_code Write(const std::string& name, std::string_view text) = 0;
    // Creates the file if need be. A failure adds nothing.
    virtual std::error_code Append(const std::string& name, std::string_view text) = 0;
    // Takes the place of any file named `to`, in one step.
    virtual std::error_code Rename(const std::string& from, const std::string& to) = 0;
    virtual std::error_code Remove(const std::string& name) = 0;

    // Waits until the file's contents are on the disk.
    virtual std::error_code Flush(const std::string& name) = 0;
    // Waits until the folder's list of names is on the disk.
    virtual std::error_code FlushFolder() = 0;
};

}  // namespace quenvald
