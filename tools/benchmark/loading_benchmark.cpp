// What a player waits for: the start of the game, and each change of scene.

#include <cstdio>
#include <filesystem>
#include <string>

#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include "clocks.h"
#include "frame_meter.h"
#include "platform/graphics/graphics.h"
#include "playtest/players.h"
#include "playtest/shortcuts.h"

namespace quenvald {
namespace {

double ChildrenMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

bool RunPlaytest(const std::filesystem::path& dataFolder, const char* script) {
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest");
    FILE* input = popen(fmt::format("'{}' --data-dir '{}'", program.string(), dataFolder.string()).c_str(), "w");
    if (!input) return false;
    std::fputs(script, input);
    return pclose(input) == 0;
}

// A whole process that paints the boot screen and the first screen that takes a touch, and quits. The time is the
// wall clock's; `processor_ms` adds up all its threads.
void StartUp(benchmark::State& state, const char* before, const char* script) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("quenvald-start-{}", getpid());
    bool succeeded = !before || RunPlaytest(folder, before);
    const double began = ChildrenMilliseconds();
    for ([[maybe_unused]] auto once : state) {
        succeeded &= RunPlaytest(folder, script);
    }
    state.counters["processor_ms"] = ChildrenMilliseconds() - began;
    std::filesystem::remove_all(folder);
    if (!succeeded) state.SkipWithError("playtest failed");
}

// The frame that loads a scene, and its first draw list with all that is rasterised for it.
template <class Load>
double MillisecondsToShow(Tester& game, Load load) {
    const double began = ThreadMilliseconds();
    load();
    App().Draw();
    const double spent = ThreadMilliseconds() - began;

    constexpr int FramesOfAVisit = 300;
    for (int frame = 0; frame < FramesOfAVisit; ++frame) {
        game.Step();
        App().Draw();
        App().graphics->atlas.Pages().TakeUploads();
    }
    return spent;
}

void SceneLoads(benchmark::State& state) {
    constexpr int UnbeatenFloor = 5;
    Tester game;
    StartAs(game, Player::Middling);
    App().Draw();
    const auto enterMenu = [&] { EnterMenu(game); };
    for ([[maybe_unused]] auto once : state) {
        state.counters["campaign_ms"] = MillisecondsToShow(game, [&] { EnterChapter(game, 0, 0); });
        state.counters["menu_ms"] = MillisecondsToShow(game, enterMenu);
        state.counters["campaign_again_ms"] = MillisecondsToShow(game, [&] { EnterChapter(game, 0, 0); });
        MillisecondsToShow(game, enterMenu);
        state.counters["endless_ms"] = MillisecondsToShow(game, [&] { EnterFloor(game, UnbeatenFloor); });
    }
}

BENCHMARK_CAPTURE(StartUp, NewPlayer, nullptr, "paint\nwait 0.1\nexpect-scene Campaign\npaint\n")->Apply(RepeatOnce);
BENCHMARK_CAPTURE(StartUp, Returning, "player middling\n", "paint\nawait ShopNav\npaint\n")->Apply(RepeatOnce);
BENCHMARK(SceneLoads)->Apply(RepeatOnce);

}  // namespace
}  // namespace quenvald
