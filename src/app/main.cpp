/*
 * Turns the command line into desktop and game options, then runs the game on the desktop host.
 * All of it happens inside ReportFailures, so an exception ends as an exit status.
 */
#include "app/arguments.h"
#include "app/game.h"
#include "platform/host/desktop.h"

namespace quenvald {
namespace {

int Run(int argc, char** argv) {
    DesktopSettings desktop{.window = {.title = "Quenvald", .shrinkToDesktop = true}};
    GameOptions game;

    CLI::App arguments("Quenvald: slide, shoot, climb the tower.");
    arguments.add_option("--data-dir", desktop.dataFolder, "Where the save is kept")->type_name("DIR");
    arguments.add_option("--content", desktop.app.contentFolder, "The game's content")->check(CLI::ExistingDirectory);
    // The value may be left out, so a bare --time-url is accepted too.
    arguments.add_option("--time-url", desktop.app.timeUrl, "The server to ask for the time; none when empty")
        ->type_name("URL")
        ->expected(0, 1);
    AddParsedOption(arguments, "--size", "WxH", "The window's size", [&](const std::string& text) {
        desktop.window.size = ParseSize(text);
        // A size that was asked for is kept as given, not shrunk to the desktop.
        desktop.window.shrinkToDesktop = false;
    });
    arguments.add_flag("--fullscreen", desktop.window.fullscreen, "Fill the screen");
    arguments.add_flag("--debug-console", game.debugConsole, "Let F1 open the debug options");
    arguments.set_version_flag("--version", BuildInfo::Version());
    // RunOnDesktop has not been called yet, so a request for help or the version, or a bad
    // argument, ends the program before the game starts.
    if (const auto status = ParseArguments(arguments, argc, argv)) return *status;

    RunOnDesktop(desktop, [&] { StartGame(game); });
    return 0;
}

}  // namespace
}  // namespace quenvald

int main(int argc, char** argv) {
    return quenvald::ReportFailures([=] { return quenvald::Run(argc, argv); });
}
