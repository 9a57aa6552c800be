/*
 * Plays endless floors through their screens and checks what the player is left with. Each test
 * goes through BeginFloor, which must succeed before a fight is running. The loot tests take a
 * snapshot of the belongings plus what the run still holds, leave the floor by winning, dying,
 * going home or closing the game, and compare the snapshot with the belongings in the menu. The
 * roulette tests pop ability balls and count the picks they hear. The context is looked up anew on
 * each use, because a run crosses several scenes.
 */
#include <fmt/format.h>

#include "progression/catalog/endless_floor_data.h"
#include "progression/catalog/environment_data.h"
#include "run/backdrop/backdrop_layer.h"
#include "run/backdrop/environment_manager.h"
#include "run/context/endless_game_context.h"
#include "run/context/whole_run_test.h"
#include "run/screens/ability_choice/ability_selected_event.h"
#include "run/screens/roulette/ability_roulette_controller.h"
#include "run/screens/stage_start/new_floor_controller.h"
#include "run/session/game_session_registry.h"

namespace quenvald {
namespace {

using EndlessState = EndlessGameContext::State;

class EndlessRunTest : public WholeRunTest {
protected:
    // Long enough for one spin, and the showing of its prize.
    static constexpr float SpinSeconds = 8;

    void SetUp() override { StartRun({}, SceneNames::Endless); }

    // Enters the scene anew, so a test can play several floors in a row. The swipe comes last: it
    // throws unless it has put the hero in play.
    void BeginFloor() {
        EnterScene(SceneNames::Endless);
        TapButton(Endless().newFloorController->continueButton);
        Swipe();
    }

    // Pops the wave's ball, and has the wave begin again with another.
    static void PopBall() {
        const std::vector<Agent*>& agents = Agents().agents.Items();
        const auto ball = std::ranges::find_if(agents, [](Agent* agent) { return agent->agentData->isAbilityAgent; });
        // A ball must already be in the arena. A failure here leaves only this helper, and the
        // calling test runs on.
        ASSERT_NE(ball, agents.end());
        (*ball)->DecrementHp((*ball)->hp, false);
        // Sets the hero's current stage up again, without a difficulty, so a later call finds a
        // new ball once it has had time to appear.
        Context().spawner->InitializeStage(*TheHero().stageData, nullptr);
        Context().spawner->StartStage();
    }

    static EndlessGameContext& Endless() { return *FindComponent<EndlessGameContext>(); }
    static int FloorsCompleted() { return Service<PlayerRegistry>().PlayerProfile().LastEndlessFloorCompleted(); }
};

TEST_F(EndlessRunTest, AFloorPlaysToItsEndAndPaysItsLootOnce) {
    BeginFloor();
    ASSERT_EQ(Stats().RewardCount(), 1);
    // The floor's one reward is already in the run's stats here, so the snapshot before the first
    // wave is also what the end must pay. A second payment would exceed it.
    const Amounts expected = BelongingsWithTheBank();
    for (int wave = 0; wave < Endless().FloorData().waves; ++wave) {
        EXPECT_EQ(Endless().CurrentState(), EndlessState::Play);
        EXPECT_EQ(TheHero().stageData->enemyAttackPointMultiplier, Endless().FloorData().damageMultiplier);
        EXPECT_EQ(TheHero().stageData->bucketDataList.front().hpRange.y, Endless().FloorData().hpMax);
        ClearArena();
    }
    Service<EventDispatcher>().Dispatch(GameEvent::RequestSkipStage);
    // The win is recorded and the session closed before the continue button is tapped.
    EXPECT_EQ(FloorsCompleted(), 1);
    EXPECT_FALSE(Endless().abilityRouletteController->IsShown());
    EXPECT_FALSE(Service<GameSessionRegistry>().HasActiveSession());

    TapButton(Endless().chapterCompleteController->continueButton);
    EXPECT_TRUE(IsInMenu());
    EXPECT_EQ(Belongings(), expected);
}

// The floor's backdrop is loaded with its first wave, and moves on from the first props as every load does.
TEST_F(EndlessRunTest, AFloorKeepsThePropsThatItsBackdropIsLoadedWith) {
    BeginFloor();
    const auto& backdrop = Record<EnvironmentChapterAssets>("endless_backdrop");
    // A backdrop that moved on with each wave would leave index 1 at the second wave, and three
    // meshes give it somewhere else to go.
    ASSERT_GE(backdrop.propsMeshes.size(), 3u);
    const BackdropLayer& props = *FindComponent<EnvironmentManager>()->props;
    for (int wave = 0; wave < 3; ++wave) {
        EXPECT_EQ(props.sprite, backdrop.GetPropsMesh(1)) << wave;
        ClearArena();
    }
}

// The shared walk expects enemies to be out 3 s after the swipe.
TEST_F(EndlessRunTest, AWaveWaitsForAPlayerWhoLooksAway) {
    BeginFloor();
    LookAwayInTheMidstOfAFight();
}

TEST_F(EndlessRunTest, LeavingEarlyPaysTheLootKeepsTheFloorAndSpinsNothing) {
    const std::string firstWave = TheHero().stageData->name;
    // Goes home, dies, then goes home twice more, so each way out is followed by another start of
    // the same unfinished floor.
    for (const bool dies : {false, true, false, false}) {
        if (dies) Service<PlayerRegistry>().Consume("hard", Balance("hard"));
        BeginFloor();
        EXPECT_EQ(TheHero().stageData->name, firstWave);
        // Taken anew each round, since the loot of the earlier rounds has been paid by then and
        // belongs to the player.
        const Amounts expected = BelongingsWithTheBank();
        Endless().abilityRouletteController->OnShown.Subscribe(*this, [] { ADD_FAILURE() << "the roulette spins"; });

        if (dies) {
            // Without the price there is no revive to offer.
            Die();
            TapButton(Endless().gameOverController->continueButton);
        } else {
            GoHome();
        }
        ASSERT_TRUE(IsInMenu());
        EXPECT_EQ(Belongings(), expected);
        EXPECT_EQ(FloorsCompleted(), 0);
    }
}

// Closing the game is one more way out, also when the system kills it in the background after it lost the focus.
TEST_F(EndlessRunTest, ClosingTheGameOnAFloorPaysItsLootOnceAtTheNextStart) {
    // Each place is reached twice, once before a quit and once before a kill.
    const struct {
        const char* name;
        std::function<void()> reach;
        int floorsWon;
    } places[] = {
        {"in a wave", [] {}, 0},
        {"at the revive offer", [this] { Die(); }, 0},
        {"on giving up", [this] { Die(), TapButton(Endless().payToReviveController->continueButton); }, 0},
        {"on the cleared floor", [] { Service<EventDispatcher>().Dispatch(GameEvent::RequestSkipStage); }, 1},
    };
    // Adds up over the rounds: it stays 0 through the first three places, then the cleared floor
    // makes it 1 after the quit and 2 after the kill.
    int floorsWon = 0;
    for (const auto& place : places) {
        for (const bool killed : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", place.name, killed ? "killed" : "quit"));
            BeginFloor();
            place.reach();
            floorsWon += place.floorsWon;
            // Read after the place is reached, so it holds what is owned at that moment plus what
            // the run has yet to pay.
            const Amounts expected = BelongingsWithTheBank();
            Reopen(killed);
            ASSERT_TRUE(IsInMenu());
            EXPECT_EQ(Belongings(), expected);
            EXPECT_EQ(FloorsCompleted(), floorsWon);

            // A second start finds nothing left to pay.
            Reopen();
            EXPECT_EQ(Belongings(), expected);
        }
    }
}

TEST_F(EndlessRunTest, EachBallGrantsOneAbilityAndNoneBeyondItsLimit) {
    BeginFloor();
    TheHero().SetGodMode(true);
    const auto picks = Listen<AbilitySelectedEvent>();
    for (const AbilityData* ability : Catalog().abilities) {
        const bool isLeft =
            ability->id == "ability_attack" || ability->id == "ability_max_hp" || ability->id == "ability_gold";
        // The limits are written into the catalog's own records, hence the cast, and must be in
        // place before the first ball pops.
        const_cast<AbilityData*>(ability)->count = isLeft ? 1 : 0;
    }

    // The balls pop half a second apart, far quicker than a spin, so later ones are won while the
    // first spin is still going.
    for (int ball = 0; ball < 3; ++ball) {
        PopBall();
        Wait(0.5f);
    }
    Wait(3 * SpinSeconds);
    // Three balls give two picks, and attack and max hp account for both. Gold is not granted,
    // although its limit would allow one.
    EXPECT_EQ(picks->size(), 2u);
    EXPECT_EQ(Stats().GetAbilityCount(Record<AbilityData>("ability_attack")), 1);
    EXPECT_EQ(Stats().GetAbilityCount(Record<AbilityData>("ability_max_hp")), 1);
    EXPECT_FALSE(Endless().abilityRouletteController->IsShown());
}

TEST_F(EndlessRunTest, ASpinWaitsForAPlayerWhoLooksAway) {
    BeginFloor();
    TheHero().SetGodMode(true);
    const auto picks = Listen<AbilitySelectedEvent>();
    PopBall();
    Wait(0.5f);
    // The 20 s away outlast SpinSeconds, so a spin that went on without the player would have made
    // its pick by now.
    Play("focus off\nwait 20\nfocus on\nwait 1");
    EXPECT_TRUE(Endless().abilityRouletteController->IsShown());
    EXPECT_TRUE(picks->empty());

    TapButton(Endless().pauseMenuController->playButton);
    Wait(SpinSeconds);
    EXPECT_EQ(picks->size(), 1u);
    EXPECT_FALSE(Endless().abilityRouletteController->IsShown());
}

TEST_F(EndlessRunTest, WhatIsWonWhileTheHeroIsDownWaitsForTheRevive) {
    BeginFloor();
    PopBall();
    Die();
    // The wave is cleared while the hero is down, so both the ball's ability and the next wave are
    // pending when the revive comes.
    ClearArena();
    Wait(SpinSeconds);
    EXPECT_EQ(Endless().CurrentState(), EndlessState::Dead);
    EXPECT_EQ(Stats().AcquiredAbilityCount(), 0);
    // The last event parameter stays at 1 although the wave is over, and becomes 2 only with the
    // revive.
    EXPECT_EQ(std::get<int>(Endless().SpecificEventParams().back().second), 1);

    TapButton(Endless().payToReviveController->reviveButton);
    EXPECT_EQ(Endless().CurrentState(), EndlessState::Play);
    // The ability is there right after the tap, without the wait that a spin would need.
    EXPECT_EQ(Stats().AcquiredAbilityCount(), 1);
    EXPECT_EQ(std::get<int>(Endless().SpecificEventParams().back().second), 2);
}

}  // namespace
}  // namespace quenvald
