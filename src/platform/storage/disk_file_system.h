#pragma once

#include <string>

#include "platform/storage/file_descriptor.h"
#include "platform/storage/file_system.h"

namespace quenvald {

// A real folder, which one game at a time may use. The lock is the kernel's, so it ends with the process however that
// dies, and leaves nothing behind.
class DiskFileSystem final : public IFileSystem {
public:
    // Creates the folder if need be. Throws a StartupError when it cannot, or when another game is using it.
    explicit DiskFileSystem(std::string folder);

    FileContents Read(const std::string& name) const override;
    std::optional<std::uint64_t> Size(const std::string& name) const override;
    std::error_code Write(const std::string& name, std::string_view text) override;
    std::error_code Append(const std::string& name, std::string_view text) override;
    std::error_code Rename(const std::string& from, const std::string& to) override;
    std::error_code Remove(const std::string& name) override;
    std::error_code Flush(const std::string& name) override;
    std::error_code FlushFolder() override;

private:
    std::string PathOf(const std::string& name) const { return _path + "/" + name; }

    std::string _path;
    FileDescriptor _folder;
};

// Where this user's data belongs. Throws a StartupError when the system knows no such place.
std::string DefaultDataFolder();

FileContents ReadWholeFile(const std::string& path);

}  // namespace quenvald
