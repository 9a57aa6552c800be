/*
 * Models a disk with two maps from names to files: `_folder` is what the running process sees,
 * `_flushedFolder` the names as of the last folder flush. Both share the File objects, each of
 * which keeps its current text beside its flushed text. Every changing operation first passes
 * through BeginChange(), which counts it and lets the injected fault strike. A simulated death
 * only records the survivors there, and Restart() later makes them the contents of both maps.
 */
#include "platform/storage/memory_file_system.h"

#include <utility>

namespace quenvald {
namespace {

std::error_code NoSuchFile() {
    return std::make_error_code(std::errc::no_such_file_or_directory);
}

}  // namespace

void MemoryFileSystem::Put(const std::string& name, std::string_view text) {
    _flushedFolder[name] = _folder[name] = std::make_shared<File>(File{std::string(text), std::string(text)});
}

std::vector<std::string> MemoryFileSystem::Names() const {
    std::vector<std::string> names;
    names.reserve(_folder.size());
    for (const auto& [name, file] : _folder) {
        names.push_back(name);
    }
    return names;
}

void MemoryFileSystem::InjectFault(FileFault fault, int change) {
    _fault = fault;
    // BeginChange() counts before it compares: after 3 changes, a `change` of 1 gives 4, which the
    // next operation reaches.
    _faultyChange = _changeCount + change;
    _faultHasStruck = false;
}

void MemoryFileSystem::Restart() {
    // Only Kill and PowerCut leave survivors. Without them the folder stays as it is.
    if (!_survivors) return;
    _folder.clear();
    _flushedFolder.clear();
    for (const auto& [name, text] : *_survivors) {
        Put(name, text);
    }
    _survivors.reset();
}

FileContents MemoryFileSystem::Read(const std::string& name) const {
    if (!_folder.contains(name)) return {.error = NoSuchFile()};
    if (unreadable.contains(name)) return {.error = std::make_error_code(std::errc::permission_denied)};
    return {.text = _folder.at(name)->text};
}

std::optional<std::uint64_t> MemoryFileSystem::Size(const std::string& name) const {
    if (!_folder.contains(name)) return std::nullopt;
    return _folder.at(name)->text.size();
}

std::error_code MemoryFileSystem::Write(const std::string& name, std::string_view text) {
    const std::error_code error = BeginChange();
    // A failed write of 10 bytes leaves the first 5 in place of the old text. The flushed text is
    // untouched until Flush().
    if (!readOnly) Create(name).text = error ? text.substr(0, text.size() / 2) : text;
    return error;
}

std::error_code MemoryFileSystem::Append(const std::string& name, std::string_view text) {
    if (const std::error_code error = BeginChange()) return error;
    Create(name).text += text;
    return {};
}

std::error_code MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
    if (const std::error_code error = BeginChange()) return error;
    // Taking the entry out first means that a missing `from` leaves `to` alone. Only `_folder`
    // changes, so until FlushFolder() a power cut brings the old names back.
    const Folder::node_type entry = _folder.extract(from);
    if (!entry) return NoSuchFile();
    _folder[to] = entry.mapped();
    unreadable.erase(from);
    unreadable.erase(to);
    return {};
}

std::error_code MemoryFileSystem::Remove(const std::string& name) {
    if (const std::error_code error = BeginChange()) return error;
    return _folder.erase(name) > 0 ? std::error_code() : NoSuchFile();
}

std::error_code MemoryFileSystem::Flush(const std::string& name) {
    if (const std::error_code error = BeginChange()) return error;
    if (!_folder.contains(name)) return NoSuchFile();
    File& file = *_folder.at(name);
    file.flushedText = file.text;
    return {};
}

std::error_code MemoryFileSystem::FlushFolder() {
    if (const std::error_code error = BeginChange()) return error;
    // Copies the names and the pointers, not the texts. A file that was never flushed itself would
    // survive a power cut empty.
    _flushedFolder = _folder;
    return {};
}

std::error_code MemoryFileSystem::BeginChange() {
    // The count only grows, so a fault strikes once. It starts from 0 and is raised first, so the
    // initial `_faultyChange` of 0 never matches.
    if (++_changeCount == _faultyChange) {
        _faultHasStruck = true;
        if (_fault == FileFault::Fail) return std::make_error_code(std::errc::io_error);
        _survivors.emplace();
        // Taken before the operation does its work. If "new" was written over a flushed "old" and
        // not flushed, "old" survives.
        for (const auto& [name, file] : _fault == FileFault::Kill ? _folder : _flushedFolder) {
            _survivors->emplace(name, file->flushedText);
        }
    }
    return readOnly ? std::make_error_code(std::errc::read_only_file_system) : std::error_code();
}

MemoryFileSystem::File& MemoryFileSystem::Create(const std::string& name) {
    std::shared_ptr<File>& file = _folder[name];
    if (!file) file = std::make_shared<File>();
    return *file;
}

}  // namespace quenvald
