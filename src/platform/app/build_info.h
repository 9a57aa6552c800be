#pragma once

#include <string>

namespace quenvald::BuildInfo {

std::string Version();

// The content folder of the tree that this program was built from.
std::string ContentFolder();

// Where the build put the sounds that it made from the recipes in content/sound.
std::string SoundFolder();

}  // namespace quenvald::BuildInfo
