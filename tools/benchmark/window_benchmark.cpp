// Whole frames at 720x1280, painted by whichever OpenGL the machine has without a display: as a rule, software.

#include <algorithm>
#include <vector>

#include <SDL.h>

#include "clocks.h"
#include "frame_meter.h"
#include "platform/graphics/display.h"
#include "platform/graphics/graphics.h"
#include "playtest/bot/bot.h"
#include "playtest/players.h"
#include "playtest/shortcuts.h"

namespace quenvald {
namespace {

constexpr int PaintedFrames = 60;
constexpr int SettlingFrames = 20;

// The driver works on other threads, and has finished when it can tell the colour of a pixel.
void AwaitPixels(const Display& display) {
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel;
    SDL_RenderReadPixels(display.window.Device(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double LayersPerPixel(const DrawList& list) {
    double area = 0;
    const auto vertices = list.Vertices();
    for (std::size_t i = 0; i < vertices.size(); i += 3) {
        const Vec2 a = vertices[i + 1].position - vertices[i].position;
        const Vec2 b = vertices[i + 2].position - vertices[i].position;
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area / (App().screen.size.x * App().screen.size.y);
}

// Medians over the frames:
//
//     frame_ms       by the wall clock, from the update to the last pixel
//     sdl_ms         the same triangles handed to SDL once more, and `ratio` the frame's multiple of that
//     driver_ms      the processor time of that, over all threads
//     core_share     what the update and the draw list take of one core at 60 frames a second
//     layers         how often a pixel is painted, in the last frame
void MeasurePaintedFrames(benchmark::State& state, Tester& game) {
    for (int frame = 0; frame < SettlingFrames; ++frame) {
        game.Step();
        AwaitPixels(game.Paint());
    }
    Display& display = game.Paint();
    const auto paint = [&] {
        display.Paint(*App().graphics);
        AwaitPixels(display);
    };

    std::vector<double> frames;
    std::vector<double> own;
    std::vector<double> sdl;
    std::vector<double> driver;
    for ([[maybe_unused]] auto frame : state) {
        const double began = WallMilliseconds();
        const double ownBegan = ThreadMilliseconds();
        game.Step();
        App().Draw();
        own.push_back(ThreadMilliseconds() - ownBegan);
        paint();
        const double painted = WallMilliseconds();
        const double driverBegan = ProcessMilliseconds();
        paint();
        driver.push_back(ProcessMilliseconds() - driverBegan);
        sdl.push_back(WallMilliseconds() - painted);
        frames.push_back(painted - began);
    }
    state.counters["frame_ms"] = Median(frames);
    state.counters["sdl_ms"] = Median(sdl);
    state.counters["ratio"] = Median(frames) / Median(sdl);
    state.counters["driver_ms"] = Median(driver);
    state.counters["core_share"] = Median(own) / (FixedStep * 1e3);
    state.counters["layers"] = LayersPerPixel(App().graphics->drawList);
    state.counters["batches"] = static_cast<double>(App().graphics->drawList.Batches().size());
}

void PaintedFight(benchmark::State& state) {
    constexpr float SecondsIntoTheRun = 9;
    Tester game;
    StartAs(game, Player::Middling);
    EnterChapter(game, 3, 0);
    game.afterEachFrame = [] { App().Draw(); };
    game.Paint();
    Autoplay(game, {.seconds = SecondsIntoTheRun});
    game.afterEachFrame = nullptr;
    game.Press({0.5f, 0.16f});
    MeasurePaintedFrames(state, game);
}

void PaintedMenu(benchmark::State& state, const char* page, const char* tab) {
    Tester game;
    StartAs(game, Player::Middling);
    for (const char* button : {page, tab}) {
        if (button) game.Tap(button);
        game.Wait(1);
    }
    MeasurePaintedFrames(state, game);
}

void RepeatPainted(benchmark::internal::Benchmark* benchmark) {
    benchmark->Apply(RepeatOnce)->Iterations(PaintedFrames);
}

BENCHMARK(PaintedFight)->Apply(RepeatPainted);
BENCHMARK_CAPTURE(PaintedMenu, Shop, "ShopNav", nullptr)->Apply(RepeatPainted);
BENCHMARK_CAPTURE(PaintedMenu, Quests, "EventsNav", "QuestsTab")->Apply(RepeatPainted);
BENCHMARK_CAPTURE(PaintedMenu, Season, "EventsNav", "SeasonTab")->Apply(RepeatPainted);
BENCHMARK_CAPTURE(PaintedMenu, Campaign, "TowerNav", "CampaignTab")->Apply(RepeatPainted);
BENCHMARK_CAPTURE(PaintedMenu, Adventure, "TowerNav", "AdventureTab")->Apply(RepeatPainted);
BENCHMARK_CAPTURE(PaintedMenu, Hero, "HeroNav", "HeroTab")->Apply(RepeatPainted);
BENCHMARK_CAPTURE(PaintedMenu, Roster, "HeroNav", "RosterTab")->Apply(RepeatPainted);
BENCHMARK_CAPTURE(PaintedMenu, Equipment, "GearNav", "EquipmentTab")->Apply(RepeatPainted);
BENCHMARK_CAPTURE(PaintedMenu, Talents, "GearNav", "TalentsTab")->Apply(RepeatPainted);

}  // namespace
}  // namespace quenvald
