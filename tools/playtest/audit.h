#pragma once

#include <string>
#include <vector>

namespace quenvald {

// What a player would frown at on the screen as it stands, a line each: a target too small for a finger, a text too
// small to read or too large for its box, a raw text key or a placeholder that nothing filled.
std::vector<std::string> AuditScreen();

}  // namespace quenvald
