#pragma once

namespace quenvald::CheatUtils {

// Marks the save as changed, for a cheat that has written the profile behind the registries' backs.
void SaveProfile();

}  // namespace quenvald::CheatUtils
