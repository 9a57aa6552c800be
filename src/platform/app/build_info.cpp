/*
 * Answers the version and folders from preprocessor macros, so they are fixed at compile time.
 */
#include "platform/app/build_info.h"

namespace quenvald {

std::string BuildInfo::Version() {
    return QUENVALD_VERSION;
}

std::string BuildInfo::ContentFolder() {
    return QUENVALD_CONTENT_DIR;
}

std::string BuildInfo::SoundFolder() {
    return QUENVALD_SOUND_DIR;
}

}  // namespace quenvald
