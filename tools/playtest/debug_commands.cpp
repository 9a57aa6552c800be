#include <algorithm>

#include "platform/input/console_key.h"
#include "playtest/commands.h"
#include "services/debug/debug_options.h"

namespace quenvald {
namespace {

void Cheat(Tester& /*tester*/, Words& words) {
    const std::string name = words.Word();
    DebugOptions& options = DebugOptions::Current();
    for (const DebugOptions::Action& action : DebugOptions::Actions()) {
        if (action.name == name) return (options.*action.run)();
    }
    for (const DebugOptions::Number& number : DebugOptions::Numbers()) {
        if (number.name != name) continue;
        return (options.*number.set)(std::clamp(TruncateToInt(words.Amount()), number.min, number.max));
    }
    throw PlayError("there is no debug option " + name);
}

void PressConsoleKey(Tester& tester, Words& /*words*/) {
    ConsoleKey::Get().OnPressed.Raise();
    tester.Step();
}

}  // namespace

std::vector<Command> DebugCommands() {
    return {
        {"cheat", "NAME [N]", "runs a debug option, like MaxCurrency or SkipStage, or sets one: BulletCount 5", Cheat},
        {"f1", "", "opens or closes the debug console, in a game started with --debug-console", PressConsoleKey},
    };
}

}  // namespace quenvald
