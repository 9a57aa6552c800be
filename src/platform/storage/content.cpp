/*
 * Turns names inside the content folder into paths, and the error code of a failed read into an
 * exception that names the path.
 */
#include "platform/storage/content.h"

#include <filesystem>
#include <utility>

#include <fmt/core.h>

#include "platform/app/application.h"
#include "platform/core/errors.h"
#include "platform/storage/disk_file_system.h"

namespace quenvald::Content {

std::string PathOf(std::string_view file) {
    return fmt::format("{}/{}", App().settings.contentFolder, file);
}

bool Exists(std::string_view file) {
    // Passing an error code keeps the check from throwing. A folder or a failed lookup answers
    // false.
    std::error_code ignored;
    return std::filesystem::is_regular_file(PathOf(file), ignored);
}

std::string Read(std::string_view file) {
    FileContents contents = ReadWholeFile(PathOf(file));
    if (!contents.WasRead()) throw ContentError(fmt::format("{}: {}", PathOf(file), contents.error.message()));
    return std::move(contents.text);
}

}  // namespace quenvald::Content
