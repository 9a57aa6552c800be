/*
 * Lists the commands with which a script changes the world around the game: clocks, network,
 * store, screen, save and the launch itself. Each handler takes its arguments from the words, then
 * sets a condition on the simulated machine or drives the tester. Bad arguments surface as a
 * PlayError.
 */
#include <filesystem>
#include <fstream>

#include "app/command_line.h"
#include "playtest/commands.h"
#include "playtest/players.h"
#include "playtest/script.h"

namespace quenvald {
namespace {

// Quitting has to come first: Start crashes a game that is still running, which is just what the
// "crash" command below uses it for.
void Restart(Tester& tester, Words& /*words*/) {
    tester.Quit();
    tester.Start();
}

void SetStore(Tester& tester, Words& words) {
    tester.sdkConditions.purchaseFailure = words.Switch() ? std::nullopt : std::optional<std::string>("StoreOffline");
}

void Resize(Tester& tester, Words& words) {
    try {
        // The parse comes before both assignments, so a malformed size changes neither the running
        // application nor the tester's settings.
        App().screen.size = tester.settings.screen.size = ParseSize(words.Word());
    } catch (const std::invalid_argument& failure) {
        // Only the parser's own exception is translated; the PlayError for a missing argument is
        // no invalid_argument and passes through.
        throw PlayError(failure.what());
    }
    tester.Step();
}

void Include(Tester& tester, Words& words) {
    // An absolute name replaces the script's folder, as joining paths does. Taking the rest of the
    // line allows blanks in the name.
    const std::filesystem::path path = std::filesystem::path(tester.scriptFolder) / words.Rest();
    std::ifstream script(path);
    if (!script) throw PlayError("cannot read " + path.string());
    RunScript(tester, script, path);
}

}  // namespace

std::vector<Command> WorldCommands() {
    // "clock" goes through AdvanceClocks and so adds to the tester's count of skipped time; the
    // two commands for a single clock move it directly and leave that count alone.
    return {
        {"clock", "S", "moves the device's clock, its time since boot and the server's clock on by S seconds",
         [](Tester& tester, Words& words) { tester.AdvanceClocks(TimeSpan::FromSeconds(words.Number())); }},
        {"device-clock", "S", "moves only the device's clock, also backwards",
         [](Tester& tester, Words& words) { tester.clock.Advance(TimeSpan::FromSeconds(words.Number())); }},
        {"server-clock", "S", "moves only the server's clock, also backwards, as a stale answer would show it",
         [](Tester& tester, Words& words) { tester.http.serverClock.Advance(TimeSpan::FromSeconds(words.Number())); }},
        {"network", "on|off", "connects or cuts the time server",
         [](Tester& tester, Words& words) { tester.http.online = words.Switch(); }},
        {"ads", "on|off", "makes advertisements available or not",
         [](Tester& tester, Words& words) { tester.sdkConditions.adsAvailable = words.Switch(); }},
        {"store", "on|off", "while off, every purchase fails", SetStore},
        {"focus", "on|off", "gives the application the focus or takes it away",
         [](Tester&, Words& words) { App().SetFocused(words.Switch()); }},
        {"size", "WxH", "resizes the screen", Resize},
        {"player", "new|middling|maxed", "replaces the save with a prepared one and starts again, in the main menu",
         [](Tester& tester, Words& words) { StartAs(tester, PlayerNamed(words.Word())); }},
        {"restart", "", "quits as a player would, and starts again", Restart},
        {"crash", "", "starts again without quitting", [](Tester& tester, Words&) { tester.Start(); }},
        {"include", "FILE", "runs another script, named from this one's folder", Include},
    };
}

}  // namespace quenvald
