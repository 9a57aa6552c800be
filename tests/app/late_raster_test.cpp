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

class LateRasterTest : public GameTest {
protected:
    // How many pictures and glyphs were rasterised while the hero fought.
    std::size_t PlayChapter(int chapter) {
        std::size_t late = 0;
        Handle<BaseGameContext> run;
        StartAs(*this, Player::Middling);
        afterEachFrame = [&] {
            App().Draw();
            const std::size_t uploads = App().graphics->atlas.Pages().TakeUploads().size();
            if (run && run->hero->playEnabled) late += uploads;
        };
        EnterChapter(*this, chapter, 0);
        run = FindComponent<BaseGameContext>();
        Autoplay(*this);
        afterEachFrame = {};
        return late;
    }
};

// The first chapter has it all: the stage banner's goal swelling, drops and their counter, the ultimate's banner.
TEST_F(LateRasterTest, AFightRasterisesNothing) {
    EXPECT_EQ(PlayChapter(0), 0);
}

}  // namespace
}  // namespace quenvald
