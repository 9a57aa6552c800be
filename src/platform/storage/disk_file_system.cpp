/*
 * Carries out the file operations with POSIX calls on paths below one folder, and turns their
 * `errno` into error codes. The constructor creates, opens and locks that folder; its descriptor
 * then stays open for the object's lifetime, both to hold the lock and to let FlushFolder()
 * synchronise the list of names. The other operations that need a descriptor open their own and
 * close it on return.
 */
#include "platform/storage/disk_file_system.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "platform/core/errors.h"

namespace quenvald {
namespace {

// Has to be called before anything else can change `errno`. In a return statement it runs before
// the local FileDescriptor closes its file.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code ErrorOf(int result) {
    return result < 0 ? LastError() : std::error_code();
}

// Nothing is inherited, or a browser that the game opened would hold the folder's lock after the game has ended.
FileDescriptor Open(const std::string& path, int flags) {
    // Read and write for everyone, from which the process's umask takes away. It matters only when
    // the call creates a file.
    constexpr mode_t Permissions = 0666;
    return FileDescriptor(open(path.c_str(), flags | O_CLOEXEC, Permissions));
}

FileDescriptor CreateAndOpenFolder(const std::string& path) {
    std::error_code error;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(path, error);
    if (error) throw StartupError(fmt::format("cannot create the data folder {}: {}", path, error.message()));
    return Open(path, O_RDONLY | O_DIRECTORY);
}

// One write() may take only a part of the text. If it takes 30 of 50 bytes, the remaining 20 go
// into the next round; a call that a signal interrupted is simply repeated.
std::error_code WriteAll(const FileDescriptor& file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = write(file.Number(), text.data(), text.size());
        if (count < 0 && errno != EINTR) return LastError();
        if (count > 0) text.remove_prefix(static_cast<std::size_t>(count));
    }
    return {};
}

std::error_code Synchronize(const FileDescriptor& file) {
    const std::error_code error = ErrorOf(fsync(file.Number()));
    // Some file systems have no way to flush. That must not keep the game from saving on them.
    return error == std::errc::invalid_argument ? std::error_code() : error;
}

}  // namespace

// `_path` is declared before `_folder` and so is initialised first, which the call that reads it
// relies on.
DiskFileSystem::DiskFileSystem(std::string folder) : _path(std::move(folder)), _folder(CreateAndOpenFolder(_path)) {
    if (!_folder) throw StartupError(fmt::format("cannot open the data folder {}: {}", _path, LastError().message()));
    // Any other error comes from a file system without locks, where the game runs unguarded.
    if (ErrorOf(flock(_folder.Number(), LOCK_EX | LOCK_NB)) == std::errc::operation_would_block) {
        throw StartupError(fmt::format("the game is already running with the data folder {}", _path));
    }
}

FileContents DiskFileSystem::Read(const std::string& name) const {
    return ReadWholeFile(PathOf(name));
}

std::optional<std::uint64_t> DiskFileSystem::Size(const std::string& name) const {
    struct stat status {};
    if (stat(PathOf(name).c_str(), &status) < 0) return std::nullopt;
    return status.st_size;
}

std::error_code DiskFileSystem::Write(const std::string& name, std::string_view text) {
    const FileDescriptor file = Open(PathOf(name), O_WRONLY | O_CREAT | O_TRUNC);
    return file ? WriteAll(file, text) : LastError();
}

std::error_code DiskFileSystem::Append(const std::string& name, std::string_view text) {
    const FileDescriptor file = Open(PathOf(name), O_WRONLY | O_CREAT | O_APPEND);
    if (!file) return LastError();
    // The size is noted before writing so that a failure can be undone. If 30 of 50 bytes reach a
    // file of 100, it is cut back to 100. When the cut fails too, its error is the one returned.
    const off_t oldSize = lseek(file.Number(), 0, SEEK_END);
    const std::error_code error = WriteAll(file, text);
    if (error && ftruncate(file.Number(), oldSize) < 0) return LastError();
    return error;
}

std::error_code DiskFileSystem::Rename(const std::string& from, const std::string& to) {
    return ErrorOf(std::rename(PathOf(from).c_str(), PathOf(to).c_str()));
}

std::error_code DiskFileSystem::Remove(const std::string& name) {
    return ErrorOf(unlink(PathOf(name).c_str()));
}

std::error_code DiskFileSystem::Flush(const std::string& name) {
    // Without O_CREAT a missing file is an error instead of a new, empty one. Synchronising works
    // on the file and not on the descriptor, so this also covers what Write() wrote through a
    // descriptor it has since closed.
    const FileDescriptor file = Open(PathOf(name), O_WRONLY);
    return file ? Synchronize(file) : LastError();
}

std::error_code DiskFileSystem::FlushFolder() {
    return Synchronize(_folder);
}

std::string DefaultDataFolder() {
    // SDL allocates the string, so SDL_free has to release it. The pointer does that after the
    // copy into the returned string.
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", "quenvald"), SDL_free);
    if (!path)
        throw StartupError(fmt::format("cannot find a data folder, name one with --data-dir: {}", SDL_GetError()));
    return path.get();
}

FileContents ReadWholeFile(const std::string& path) {
    const FileDescriptor file = Open(path, O_RDONLY);
    if (!file) return {.error = LastError()};
    FileContents contents;
    std::array<char, 16384> buffer{};
    while (true) {
        const ssize_t count = read(file.Number(), buffer.data(), buffer.size());
        if (count == 0) return contents;
        // An error discards what was read so far, so no caller takes a part of a file for the
        // whole. Only a count of 0, the end of the file, returns the text.
        if (count < 0 && errno != EINTR) return {.error = LastError()};
        if (count > 0) contents.text.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

}  // namespace quenvald
