/*
 * Plays a script line by line: the first word picks a command from a table joined out of the
 * groups, and the command takes its arguments from the same Words object. What it leaves there
 * tells RunLine that the line was too long. RunScript adds the place to a PlayError and passes it
 * on, which ends the script.
 */
#include "playtest/script.h"

#include <istream>

#include <fmt/core.h>

#include "playtest/commands.h"

namespace quenvald {
namespace {

std::vector<Command> AllCommands() {
    std::vector<Command> commands;
    for (const auto group : {FingerCommands, BotCommands, CheckCommands, WorldCommands, DebugCommands}) {
        const std::vector<Command> more = group();
        commands.insert(commands.end(), more.begin(), more.end());
    }
    return commands;
}

void RunLine(Tester& tester, const std::string& line) {
    Words words(line);
    if (words.AtEnd()) return;
    const std::string name = words.Word();
    if (name.starts_with('#')) return;

    // Built when the first command runs and kept for all later lines.
    static const std::vector<Command> commands = AllCommands();
    const auto command =
        std::find_if(commands.begin(), commands.end(), [&](auto& known) { return known.name == name; });
    if (command == commands.end()) throw PlayError("unknown command");
    command->run(tester, words);
    // Can only be known once the command has taken its share, so a line with a word too many fails
    // after its effect has taken place.
    if (!words.AtEnd()) throw PlayError("too many arguments");
    tester.CheckPictures();
}

}  // namespace

void RunScript(Tester& tester, std::istream& script, const std::string& scriptName) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        try {
            RunLine(tester, line);
        } catch (const PlayError& failure) {
            const std::string place = scriptName.empty() ? "line " : scriptName + ':';
            throw PlayError(fmt::format("{}{}: {}: {}", place, number, line, failure.what()));
        }
    }
}

std::string DescribeCommands() {
    std::string text;
    for (const Command& command : AllCommands()) {
        // Name and arguments are padded to 34 characters to line up the help; longer ones are not
        // cut but push their help to the right.
        text += fmt::format("  {:<34}{}\n", fmt::format("{} {}", command.name, command.arguments), command.help);
    }
    return text;
}

}  // namespace quenvald
