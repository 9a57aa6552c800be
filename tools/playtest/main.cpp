/*
 * Turns the command line into a prepared tester, plays one script on it and quits the game. The
 * options fill in the tester's settings, clocks and options before Start, which launches the game
 * with them. Exceptions leave Run and pass into ReportFailures, so the quit is reached only when
 * the whole script has succeeded.
 */
#include <fstream>
#include <iostream>

#include "app/arguments.h"
#include "playtest/script.h"

namespace quenvald {
namespace {

int Run(int argc, char** argv) {
    Tester tester;
    std::string dataFolder;
    std::string scriptFile;
    std::uint64_t seed = 1;

    CLI::App arguments("Plays Quenvald from a script, without a window and as fast as it can.");
    arguments.footer("Commands:\n" + DescribeCommands());
    arguments.add_option("--data-dir", dataFolder, "Where the save is kept")->type_name("DIR")->required();
    arguments.add_option("--content", tester.settings.contentFolder, "The game's content")
        ->check(CLI::ExistingDirectory);
    arguments.add_option("--seed", seed,
                         "The start of every random sequence; without it, experiments are not drawn and the player is "
                         "in their control groups");
    AddParsedOption(arguments, "--now", "TIME", "Like 2027-01-15T12:00:00Z", [&](const std::string& text) {
        const auto now = DateTime::ParseIso(text);
        if (!now) throw std::invalid_argument(fmt::format("\"{}\" is not a time like 2027-01-15T12:00:00Z", text));
        // Both clocks begin at the same moment, so --now by itself puts no difference between the
        // player's time and the server's.
        tester.clock.now = tester.http.serverClock.now = *now;
    });
    AddParsedOption(arguments, "--size", "WxH", "The screen's size",
                    [&](const std::string& text) { tester.settings.screen.size = ParseSize(text); });
    arguments.add_flag("--debug-console", tester.options.debugConsole, "Let f1 open the debug options");
    arguments.add_option("SCRIPT", scriptFile, "One command a line; else standard input")->check(CLI::ExistingFile);
    // A status means that there is nothing to play, and it becomes the exit code.
    if (const auto status = ParseArguments(arguments, argc, argv)) return *status;

    // Without SCRIPT the name is empty and nothing opens, so the check below asks for a name
    // before it calls that a failure.
    std::ifstream file(scriptFile);
    if (!scriptFile.empty() && !file) throw std::runtime_error("cannot read " + scriptFile);
    tester.scriptFolder = std::filesystem::path(scriptFile).parent_path();
    tester.Seed(seed);
    // Goes by whether the option was given and not by its value: "--seed 1" draws experiments,
    // although 1 is also the default.
    tester.options.controlGroupOnly = arguments.count("--seed") == 0;
    tester.UseDataFolder(dataFolder);
    tester.Start();
    RunScript(tester, scriptFile.empty() ? std::cin : file, scriptFile);
    tester.Quit();
    return 0;
}

}  // namespace
}  // namespace quenvald

int main(int argc, char** argv) {
    return quenvald::ReportFailures([=] { return quenvald::Run(argc, argv); });
}
