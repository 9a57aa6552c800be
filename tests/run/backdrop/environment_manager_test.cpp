/*
 * Plays stages on a backdrop built in the menu, without a run, and checks the sky color, the
 * tower's height and the choice of props. The tests call the manager's stage and props methods
 * directly and wait for its transitions to finish.
 */
#include "run/backdrop/environment_manager.h"

#include "platform/time/time.h"
#include "progression/catalog/chapter_data.h"
#include "run/backdrop/backdrop_layer.h"
#include "run/backdrop/backdrop_layout.h"
#include "run/backdrop/backdrop_shading.h"
#include "support/bare_menu_test.h"

namespace quenvald {
namespace {

class BackdropTest : public BareMenuTest {
protected:
    void SetUp() override {
        StartInMenu();
        assets = Catalog().chapters.front()->environmentChapterAssets;
        // The assets and the duration are set before the chapter is loaded. One second per
        // transition is what the waits of 1.1 seconds below rely on.
        manager = &BuildBackdrop(SceneRoot());
        manager->fallbackEnvironementData = assets;
        manager->transitionDuration = 1;
        manager->OnChapterLoad();
    }

    // Compares hex values, so that differences too small to change the color do not fail the test.
    void ExpectSky(const EnvironmentTimeOfDay* from, const EnvironmentTimeOfDay* to, float t) const {
        EXPECT_EQ(manager->sky->SharedMaterial()->GetColor(shader::BottomColor).ToHex(),
                  Lerp(from->skyBottomColor, to->skyBottomColor, t).ToHex());
    }

    float TowerHeight() const { return manager->tower->Object().LocalPosition().y; }

    const EnvironmentChapterAssets* assets = nullptr;
    EnvironmentManager* manager = nullptr;
};

// A phase lasts nine stages. The first runs from 0 to 8 eighths; later ones begin at one eighth,
// so their ninth stage would reach nine eighths and is held at 1, as stage 17 shows.
TEST_F(BackdropTest, EachStageMovesTheLightAnEighthAndLaterPhasesRestAtTheirEnd) {
    const struct {
        int stage;
        const EnvironmentTimeOfDay* from;
        const EnvironmentTimeOfDay* to;
        float t;
    } cases[] = {{0, assets->day, assets->dusk, 0},       {1, assets->day, assets->dusk, 0.125f},
                 {8, assets->day, assets->dusk, 1},       {9, assets->dusk, assets->night, 0.125f},
                 {16, assets->dusk, assets->night, 1},    {17, assets->dusk, assets->night, 1},
                 {18, assets->night, assets->day, 0.125f}};
    int next = 0;
    for (const auto& [stage, from, to, t] : cases) {
        SCOPED_TRACE(stage);
        // Stages between the cases are played too, since a real run reaches them one by one.
        for (; next <= stage; ++next) {
            manager->OnLevelStarted(next);
            Wait(1.1f);
        }
        ExpectSky(from, to, t);
        EXPECT_NEAR(TowerHeight(), -manager->backgroundParallaxMax * 0.42f * static_cast<float>(stage) / 20, 0.01f);
    }
}

TEST_F(BackdropTest, TheClimbStandsStillInAPauseAndNeverJumpsBackAfterAQuickStage) {
    manager->OnLevelStarted(1);
    Wait(0.5f);
    Time::SetScale(0);
    Wait(0.1f);
    const float halfway = TowerHeight();
    Wait(2);
    EXPECT_LT(halfway, 0);
    EXPECT_EQ(TowerHeight(), halfway);

    Time::SetScale(1);
    manager->OnLevelStarted(2);
    for (int look = 0; look < 24; ++look) {
        // The first look compares with the height before the new stage began, so a jump made
        // within OnLevelStarted itself is caught. The 24 looks cover 1.2 seconds, more than the
        // transition.
        const float before = look == 0 ? halfway : TowerHeight();
        Wait(0.05f);
        ASSERT_LE(TowerHeight(), before);
    }
    ExpectSky(assets->day, assets->dusk, 0.25f);
}

TEST_F(BackdropTest, PropsStartOnTheSecondSetAndWrapAround) {
    for (const int expected : {1, 2, 0}) {
        EXPECT_EQ(manager->props->sprite, assets->GetPropsMesh(expected));
        manager->SwapPropsMesh();
    }
}

}  // namespace
}  // namespace quenvald
