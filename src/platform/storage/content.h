#pragma once

#include <string>
#include <string_view>

// The files that ship with the game, named by their path inside the running application's content folder:
// "catalog/gear.json". Reading one that is missing or unreadable throws a ContentError that names it.
namespace quenvald::Content {

std::string PathOf(std::string_view file);
bool Exists(std::string_view file);
std::string Read(std::string_view file);

}  // namespace quenvald::Content
