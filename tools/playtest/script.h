#pragma once

#include <iosfwd>
#include <string>

#include "playtest/tester.h"

namespace quenvald {

// Runs one command a line; blank lines and those that begin with # are skipped. The first command that fails throws a
// PlayError that names its line.
void RunScript(Tester& tester, std::istream& script, const std::string& scriptName = "");

// One line for each command.
std::string DescribeCommands();

}  // namespace quenvald
