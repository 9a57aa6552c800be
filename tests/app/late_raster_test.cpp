// A fight shows only what was rasterised before it began: drawn frame by frame, whole runs upload nothing to the atlas
// while the hero fights.

#include "platform/graphics/graphics.h"
#include "platform/scene/world.h"
#include "playtest/bot/bot.h"
#include "playtest/players.h"
#include "playtest/shortcuts.h"
#include "run/context/base_game_context.h"
#include "run/hero/hero.h"
#include "support/game_test.h"

namespace quenvald {
namespace {

struct RunPlan {
    const char* name;
    // A chapter, or else an endless floor.
    int chapter = -1;
    int floor = -1;
    Vec2 screen = ReferenceSize;
};

class LateRasterTest : public GameTest, public testing::WithParamInterface<RunPlan> {
protected:
    // How many pictures and glyphs were rasterised while the hero fought.
    std::size_t Play(const RunPlan& run) {
        std::size_t late = 0;
        Handle<BaseGameContext> context;
        settings.screen.size = run.screen;
        StartAs(*this, Player::Middling);
        afterEachFrame = [&] {
            App().Draw();
            const std::size_t uploads = App().graphics->atlas.Pages().TakeUploads().size();
            if (context && context->hero->playEnabled) late += uploads;
        };
        if (run.chapter >= 0) {
            EnterChapter(*this, run.chapter, 0);
        } else {
            EnterFloor(*this, run.floor);
        }
        context = FindComponent<BaseGameContext>();
        Autoplay(*this);
        afterEachFrame = {};
        return late;
    }
};

TEST_P(LateRasterTest, AFightRasterisesNothing) {
    EXPECT_EQ(Play(GetParam()), 0);
}

// The first chapter has it all: the stage banner's goal swelling, drops and their counter, the ultimate's banner. In
// the third the hero grows twice. An endless floor brings its head-up display out from behind the floor's panel, spins
// the roulette in the middle of the fight, changes the props between waves and, on a large screen, has more to
// rasterise than the panel is up for.
INSTANTIATE_TEST_SUITE_P(Runs, LateRasterTest,
                         testing::Values(RunPlan{"FirstChapter", 0}, RunPlan{"ThirdChapter", 2},
                                         RunPlan{"EndlessFloorOnALargeScreen", -1, 4, {1080, 1920}}),
                         [](const testing::TestParamInfo<RunPlan>& info) { return info.param.name; });

}  // namespace
}  // namespace quenvald
