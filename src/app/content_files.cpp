/*
 * Walks the colon-separated list of files fixed at build time and stops with an error at the first
 * one absent.
 */
#include "app/content_files.h"

#include <sstream>

#include "platform/core/errors.h"
#include "platform/storage/content.h"

namespace quenvald {

void CheckContentFiles() {
    std::istringstream files(QUENVALD_CONTENT_FILES);
    for (std::string file; std::getline(files, file, ':');) {
        if (!Content::Exists(file)) throw ContentError(Content::PathOf(file) + " is missing");
    }
}

}  // namespace quenvald
