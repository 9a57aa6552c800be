// Whole runs as the bot plays them, with no display and so no graphics driver.

#include <fstream>
#include <string>

#include <malloc.h>

#include "clocks.h"
#include "frame_meter.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/world.h"
#include "playtest/bot/bot.h"
#include "playtest/players.h"
#include "playtest/shortcuts.h"
#include "run/context/base_game_context.h"
#include "run/hero/hero.h"

namespace quenvald {
namespace {

constexpr double BytesPerMegabyte = 1 << 20;

void ForgetPeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

// Draws every frame of a run and notes what had to be rasterised for it.
struct RasterWatch {
    void DrawFrame() {
        const double began = ThreadMilliseconds();
        App().Draw();
        const double drawing = ThreadMilliseconds() - began;

        AtlasPages& pages = App().graphics->atlas.Pages();
        const std::size_t rasters = pages.TakeUploads().size();
        atlasBytes = std::max(atlasBytes, pages.ByteCount());
        if (!run || !run->hero->playEnabled) return;
        lateRasters += rasters;
        worstDraw = std::max(worstDraw, drawing);
        batches = std::max(batches, App().graphics->drawList.Batches().size());
    }

    Handle<BaseGameContext> run;
    std::size_t lateRasters = 0;
    std::size_t atlasBytes = 0;
    std::size_t batches = 0;
    double worstDraw = 0;
};

// From the menu through a chapter and back.
//
//     late_rasters    pictures and glyphs that were rasterised while the hero was fighting
//     worst_draw_ms   the longest that building a draw list took then, and `batches` the most that one had
//     resident_mb     the peak. Run this before anything that loads the driver, or by itself
//     atlas_mb        the textures, which the driver would hold
void DrawnRun(benchmark::State& state) {
    ForgetPeakMemory();
    Tester game;
    RasterWatch watch;
    StartAs(game, Player::Middling);
    game.afterEachFrame = [&] { watch.DrawFrame(); };
    for ([[maybe_unused]] auto once : state) {
        game.Wait(1);
        EnterChapter(game, static_cast<int>(state.range(0)) - 1, 0);
        watch.run = FindComponent<BaseGameContext>();
        state.counters["played_s"] = Autoplay(game).seconds;
    }
    state.counters["late_rasters"] = static_cast<double>(watch.lateRasters);
    state.counters["worst_draw_ms"] = watch.worstDraw;
    state.counters["batches"] = static_cast<double>(watch.batches);
    state.counters["resident_mb"] = PeakMegabytes();
    state.counters["atlas_mb"] = static_cast<double>(watch.atlasBytes) / BytesPerMegabyte;
}

// As playtest runs it, the bot's thinking included.
void UndrawnRun(benchmark::State& state) {
    Tester game;
    StartAs(game, Player::Middling);
    EnterChapter(game, static_cast<int>(state.range(0)) - 1, 0);
    for ([[maybe_unused]] auto once : state) {
        const double began = ThreadMilliseconds();
        const double played = Autoplay(game).seconds * 1e3;
        state.counters["times_real_time"] = played / (ThreadMilliseconds() - began);
    }
}

BENCHMARK(DrawnRun)->Arg(1)->Arg(4)->Apply(RepeatOnce);
BENCHMARK(UndrawnRun)->Arg(1)->Arg(4)->Apply(RepeatOnce);

}  // namespace
}  // namespace quenvald
