#pragma once

#include <string>
#include <string_view>

#include "platform/storage/json.h"

// The files that ship with the game, named by their path inside the running application's content folder:
// "catalog/gear.json". Reading one that is missing, unreadable or not JSON throws a ContentError that names it.
namespace quenvald::Content {

std::string PathOf(std::string_view file);
bool Exists(std::string_view file);
std::string Read(std::string_view file);
Json ReadJson(std::string_view file);

}  // namespace quenvald::Content
