#include <algorithm>

#include "framework/context/scene_names.h"
#include "platform/input/console_key.h"
#include "platform/kit/gallery.h"
#include "platform/scene/world.h"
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

// The kit's widgets on their own, for judging the look at any size. The boot scene goes on to a scene of its own
// choosing, so the gallery waits for it.
void ShowGallery(Tester& tester, Words& /*words*/) {
    constexpr const char* Name = "Gallery";
    constexpr int Patience = 600;
    World& world = TheWorld();
    for (int frame = 0; frame < Patience && (world.SceneName() == SceneNames::Boot || world.IsSceneRequested());
         ++frame) {
        tester.Step();
    }
    world.DefineScene(Name, BuildGallery);
    LoadScene(Name);
    tester.Step(2);
}

}  // namespace

std::vector<Command> DebugCommands() {
    return {
        {"cheat", "NAME [N]", "runs a debug option, like MaxCurrency or SkipStage, or sets one: BulletCount 5", Cheat},
        {"f1", "", "opens or closes the debug console, in a game started with --debug-console", PressConsoleKey},
        {"gallery", "", "replaces the scene with the gallery of the kit's widgets", ShowGallery},
    };
}

}  // namespace quenvald
