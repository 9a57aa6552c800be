/*
 * Builds lasting changes out of the file system's primitive ones: a change to a name is followed
 * by a flush of the folder, and the first error ends the sequence.
 */
#include "platform/storage/data_folder.h"

namespace quenvald {

std::error_code DataFolder::Replace(const std::string& name, std::string_view text) {
    const std::string temporary = name + ".tmp";
    std::error_code error = _files.Write(temporary, text);
    // The contents must reach the disk before the name does, or a power cut could leave `name`
    // pointing at an incomplete file.
    if (!error) error = _files.Flush(temporary);
    if (!error) error = Rename(temporary, name);
    // The error of this clean-up is dropped, so the caller hears the one that stopped the
    // replacement.
    if (error) _files.Remove(temporary);
    return error;
}

std::error_code DataFolder::SetAside(const std::string& name) {
    for (int number = 1;; ++number) {
        const std::string aside = name + ".aside-" + std::to_string(number);
        if (!Exists(aside)) return Rename(name, aside);
    }
}

std::error_code DataFolder::Rename(const std::string& from, const std::string& to) {
    const std::error_code error = _files.Rename(from, to);
    return error ? error : _files.FlushFolder();
}

std::error_code DataFolder::Remove(const std::string& name) {
    const std::error_code error = _files.Remove(name);
    if (error == std::errc::no_such_file_or_directory) return {};
    return error ? error : _files.FlushFolder();
}

std::error_code DataFolder::Append(const std::string& name, std::string_view text) {
    return _files.Append(name, text);
}

}  // namespace quenvald
