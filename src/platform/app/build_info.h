#pragma once

#include <string>

namespace quenvald::BuildInfo {

std::string Version();

// The content folder of the tree that this program was built from.
std::string ContentFolder();

}  // namespace quenvald::BuildInfo
