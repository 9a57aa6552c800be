/*
 * Plays whole campaign runs through the screens a player would use: panels, ability choices,
 * swipes, deaths, revives and end screens. The helpers move a run on one stage at a time, and the
 * tests compare the hero's sheet, the belongings and the recorded events before and after. Many
 * quit or kill the game midway and start it again, to check that a run either resumes unchanged or
 * is ended and paid out once. The bank is what a run has earned but not yet granted, so the
 * expected belongings are read before the step that pays it.
 */
#include <set>

#include <fmt/format.h>

#include "platform/graphics/camera.h"
#include "platform/time/time.h"
#include "playtest/hero_sheet.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/environment_data.h"
#include "progression/catalog/game_data.h"
#include "progression/catalog/stage_data.h"
#include "progression/catalog/unlock_data.h"
#include "run/backdrop/backdrop_layer.h"
#include "run/backdrop/environment_manager.h"
#include "run/context/whole_run_test.h"
#include "run/hud/swipe_to_shoot_controller.h"
#include "run/screens/ability_choice/ability_items.h"
#include "run/screens/ability_choice/ability_selected_event.h"
#include "run/screens/ability_choice/ability_selector_controller.h"
#include "run/screens/stage_start/new_stage_controller.h"
#include "run/session/game_session_registry.h"

namespace quenvald {
namespace {

using State = GameContext::State;

class CampaignRunTest : public WholeRunTest {
protected:
    void LeavePanel() { TapButton(Campaign().newStageController->continueButton); }

    void Pick(std::size_t slot) {
        TapButton(Campaign().abilitySelectorController->abilitySelectorItems.at(slot)->abilityButton);
    }

    // Expects the stage panel to be open. Whether an ability choice follows depends on the stage,
    // so the state is read after the panel is left.
    void BeginStage() {
        LeavePanel();
        if (Campaign().CurrentState() == State::SelectAbility) Pick(0);
        Swipe();
    }

    // Leaves the run on the panel of the next stage, or at the chapter's end after the last one. A
    // count of 0 changes nothing.
    void WinStages(int count) {
        for (int i = 0; i < count; ++i) {
            BeginStage();
            ClearArena();
        }
    }

    // Quits as a player would, and comes back into the run.
    void Restart() {
        Quit();
        Start();
        EnterScene(SceneNames::Campaign);
    }

    static std::string Sheet() { return HeroSheet(); }

    static int StageCount() { return static_cast<int>(Campaign().GetStageList().size()); }
    static PayToReviveController& ReviveScreen() { return *Campaign().payToReviveController; }
};

TEST_F(CampaignRunTest, ANewPlayerGoesThroughTheTutorialToTheChaptersEnd) {
    Start();
    const auto starts = Listen<GameStartEvent>();
    const auto stages = Listen<StageCompleteEvent>();
    const auto completions = Listen<GameCompleteEvent>();
    // Nobody enters the campaign here: a new player is taken there from the start, and the event
    // must already be listened for.
    Wait(0.5f);
    ASSERT_EQ(TheWorld().SceneName(), SceneNames::Campaign);
    ASSERT_EQ(starts->size(), 1u);
    EXPECT_TRUE(starts->front().firstTime);

    const ChapterData& chapter = Campaign().CurrentChapter();
    ASSERT_TRUE(Campaign().IsInTutorial());
    // During the tutorial the stage list holds the tutorial stages, so this plays just those. The
    // run then goes on to the chapter's first stage, with no progress counted yet. The same call
    // below counts the real stages.
    WinStages(StageCount());
    EXPECT_EQ(&Campaign().CurrentStage(), chapter.stages.front());
    EXPECT_EQ(Service<ChapterRegistry>().GetLastChapterProfile().CurrentDifficultyTopStage(), 0);
    WinStages(StageCount());

    EXPECT_EQ(stages->size(), chapter.tutorials.size() + chapter.stages.size());
    ASSERT_EQ(completions->size(), 1u);
    EXPECT_TRUE(completions->front().firstTime);
    EXPECT_GT(completions->front().timeInSeconds, 0);
    EXPECT_EQ(Service<ChapterRegistry>().GetLastChapterProfile().CurrentDifficultyTopStage(), StageCount());
    EXPECT_TRUE(Service<ChapterRegistry>().IsChapterComplete(chapter));

    TapButton(Campaign().chapterCompleteController->continueButton);
    EXPECT_TRUE(IsInMenu());
    EnterScene(SceneNames::Campaign);
    EXPECT_FALSE(starts->back().firstTime);
    // Winning the first stage again must not lower the top stage already reached.
    WinStages(1);
    EXPECT_EQ(Service<ChapterRegistry>().GetLastChapterProfile().CurrentDifficultyTopStage(), StageCount());
}

// The backdrop can change its props, but within a run it must not: after each stage won the second
// set is still shown.
TEST_F(CampaignRunTest, ARunKeepsThePropsThatItsChapterIsLoadedWith) {
    StartRun();
    const EnvironmentChapterAssets& backdrop = *Campaign().CurrentChapter().environmentChapterAssets;
    ASSERT_GE(backdrop.propsMeshes.size(), 3u);
    const BackdropLayer& props = *FindComponent<EnvironmentManager>()->props;
    for (int stage = 0; stage < 3; ++stage) {
        EXPECT_EQ(props.sprite, backdrop.GetPropsMesh(1)) << stage;
        WinStages(1);
    }
}

// Each way brings the run to its end and returns the screen that offers to leave, or null where
// the player walks out to the menu. What arrives in the menu must equal the belongings plus the
// bank, with the coins doubled if an advertisement was watched.
TEST_F(CampaignRunTest, EveryWayOutGrantsTheBankExactlyOnce) {
    const auto giveUp = [this]() -> RunEndController* {
        BeginStage();
        Die();
        TapButton(ReviveScreen().continueButton);
        return Campaign().gameOverController;
    };
    const auto lastLife = [this]() -> RunEndController* {
        // With as many revives used as there are prices, a death skips the offer and opens the
        // game over screen directly.
        Stats().reviveCount = static_cast<int>(Campaign().CurrentChapter().reviveCost.size());
        BeginStage();
        Die();
        return Campaign().gameOverController;
    };
    const auto win = []() -> RunEndController* {
        Service<EventDispatcher>().Dispatch(GameEvent::RequestSkipChapter);
        return Campaign().chapterCompleteController;
    };
    const auto home = [this]() -> RunEndController* {
        BeginStage();
        return nullptr;
    };
    const struct {
        const char* name;
        std::function<RunEndController*()> reach;
        int coinFactor;
    } ways[] = {{"home", home, 1},
                {"giving up", giveUp, 1},
                {"giving up, doubled", giveUp, 2},
                {"no revive left", lastLife, 1},
                {"victory", win, 1},
                {"victory, doubled", win, 2}};

    StartRun();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        EnterScene(SceneNames::Campaign);
        WinStages(1);
        // An empty bank would make the single and the doubled grant look alike.
        ASSERT_GT(Stats().softCurrency, 0);
        Stats().AddReward({"cloak_armor_1", 1});

        RunEndController* screen = way.reach();
        // Read once the end is reached but before the advertisement and the button, which change
        // what it is made of.
        const Amounts expected = BelongingsWithTheBank(way.coinFactor);
        if (way.coinFactor == 2) {
            TapButton(screen->adButton->button);
            WatchAd();
            // The offer goes away once used, so the coins cannot be doubled again.
            EXPECT_FALSE(screen->adGroup->IsActiveInHierarchy());
        }
        screen ? TapButton(screen->continueButton) : GoHome();

        ASSERT_TRUE(IsInMenu());
        EXPECT_EQ(Belongings(), expected);
        EXPECT_FALSE(Service<GameSessionRegistry>().HasActiveSession());
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(CampaignRunTest, AnAdvertisementThatFailsLeavesTheEndScreenAndItsOfferUp) {
    StartRun();
    Campaign().SkipChapter();
    RunEndController& screen = *Campaign().chapterCompleteController;
    const int coins = Stats().softCurrency;

    TapButton(screen.adButton->button);
    Wait(1);
    // While this one runs, another request is dropped.
    screen.OnWatchAd.Raise();
    EXPECT_TRUE(screen.IsShown());
    // Closing the advertisement early makes it fail. The offer must stay up and the coins
    // unchanged, so that the player can try again.
    Tap("CloseAd");
    Wait(0.5f);

    EXPECT_TRUE(screen.adGroup->IsActiveInHierarchy());
    EXPECT_EQ(Stats().softCurrency, coins);
}

TEST_F(CampaignRunTest, TheFirstReviveCanBeFreeTheSecondIsPaidAndThereIsNoThird) {
    StartRun();
    const auto revives = Listen<ReviveEvent>();
    const auto failures = Listen<GameFailedEvent>();
    // Prices are listed by the number of revives used. The free revive counts as the first, so the
    // gems pay the price at index 1, not the one at 0.
    const CurrencyInfoData secondPrice = Campaign().CurrentChapter().reviveCost.at(1);
    const int gems = Balance("hard");
    BeginStage();

    Die();
    TapButton(ReviveScreen().freeReviveButton);
    WatchAd();
    EXPECT_EQ(Campaign().CurrentState(), State::Play);
    EXPECT_EQ(Balance("hard"), gems);

    Die();
    EXPECT_FALSE(ReviveScreen().freeReviveButton->Object().IsActiveInHierarchy());
    TapButton(ReviveScreen().reviveButton);
    EXPECT_EQ(Campaign().CurrentState(), State::Play);
    EXPECT_EQ(Stats().hp, Stats().maxHp);
    EXPECT_EQ(Balance("hard"), gems - secondPrice.quantity);
    ASSERT_EQ(revives->size(), 2u);
    // A free revive carries no costs, which is how a listener can tell it from a paid one.
    EXPECT_TRUE(revives->front().costResult.CostInfos().empty());
    EXPECT_EQ(revives->back().costResult.CostInfos().size(), 1u);

    Die();
    EXPECT_TRUE(Campaign().gameOverController->IsShown());
    ASSERT_EQ(failures->size(), 1u);
    // The hero fell with no revive left, and that is not the same as turning one down.
    EXPECT_FALSE(failures->front().giveUp);
}

// The arena is cleared after the fall, by shots still in flight for instance. The win is held back
// while the hero is dead: a revive makes it count at once, giving up discards it along with its
// coins.
TEST_F(CampaignRunTest, AStageWonAfterTheHerosFallCountsOnlyWithARevive) {
    StartRun();
    for (const bool revives : {false, true}) {
        EnterScene(SceneNames::Campaign);
        BeginStage();
        Die();
        ClearArena();
        EXPECT_EQ(Campaign().CurrentState(), State::Dead);

        TapButton(revives ? ReviveScreen().reviveButton : ReviveScreen().continueButton);
        EXPECT_EQ(Campaign().CurrentState(), revives ? State::ChapterProgress : State::Dead);
        EXPECT_EQ(Service<ChapterRegistry>().GetLastChapterProfile().CurrentDifficultyTopStage(), revives ? 1 : 0);
        EXPECT_EQ(Stats().softCurrency > 0, revives);
        if (!revives) TapButton(Campaign().gameOverController->continueButton);
    }
    WinStages(1);
    // The stage won by the revive and the one just played make two, so the held win was counted
    // exactly once.
    EXPECT_EQ(Campaign().CurrentStageIndex(), 2);
}

// Just the 20 seconds in play count. The 100 on the panel, the 500 out of focus and the 500 in the
// pause after coming back do not, and setting the device clock back by 5000 takes nothing away.
TEST_F(CampaignRunTest, OnlyTimeInPlayIsCountedAndComingBackPauses) {
    StartRun();
    AdvanceClocks(TimeSpan::FromSeconds(100));
    BeginStage();
    AdvanceClocks(TimeSpan::FromSeconds(20));
    Play("focus off\nclock 500\nfocus on\nclock 500");
    EXPECT_EQ(Time::Scale(), 0);
    TapButton(Campaign().pauseMenuController->playButton);
    Play("device-clock -5000\nfocus off");
    EXPECT_EQ(Stats().sessionTime, 20);
}

TEST_F(CampaignRunTest, AFightWaitsForAPlayerWhoLooksAway) {
    StartRun();
    BeginStage();
    LookAwayInTheMidstOfAFight();
}

// Walks through the screens in the order a run shows them, because each one has to be open when
// the player looks away from it.
TEST_F(CampaignRunTest, LookingAwayBetweenFightsOpensNothing) {
    StartRun();
    LookAwayFrom(*Campaign().newStageController);
    LeavePanel();
    LookAwayFrom(*Campaign().abilitySelectorController);
    Pick(0);
    LookAwayFrom(*Campaign().swipeToShootController);
    Swipe();
    Die();
    LookAwayFrom(ReviveScreen());
    TapButton(ReviveScreen().continueButton);
    LookAwayFrom(*Campaign().gameOverController);
    TapButton(Campaign().gameOverController->continueButton);
    ASSERT_TRUE(IsInMenu());

    EnterScene(SceneNames::Campaign);
    Campaign().SkipChapter();
    LookAwayFrom(*Campaign().chapterCompleteController);
}

// An advertisement goes on while the player is away, and so would the fight that its revive gives back.
TEST_F(CampaignRunTest, AReviveThatComesWhileThePlayerIsAwayWaitsForThem) {
    StartRun();
    BeginStage();
    Wait(3);
    Die();
    TapButton(ReviveScreen().freeReviveButton);
    Play("focus off");
    WatchAd();
    ASSERT_EQ(Campaign().CurrentState(), State::Play);
    // Taken after the revive, while the player is still away. Twenty seconds away and one more
    // after the return must not move an enemy or cost a hit point; the fight goes on once the play
    // button is tapped.
    const int hp = Stats().hp;
    const std::vector<Vec3> places = EnemyPlaces();
    Play("wait 20\nfocus on\nwait 1");
    EXPECT_EQ(Stats().hp, hp);
    EXPECT_EQ(EnemyPlaces(), places);
    TapButton(Campaign().pauseMenuController->playButton);
    EXPECT_TRUE(TheHero().playEnabled);
}

TEST_F(CampaignRunTest, ARunQuitAtAnyStageResumesWithAnEqualSheet) {
    StartRun({.gear = {"ruby_ring_5", "cloak_armor_5", "clover_charm_5"}, .playsTutorials = true});
    const auto expectEqualAfterRestart = [this] {
        // Size changes take about a second, so both sheets are read after they have settled.
        Wait(1.1f);
        const std::string sheet = Sheet();
        const std::string stage = Campaign().CurrentStage().name;
        Restart();
        Wait(1.1f);
        EXPECT_EQ(Sheet(), sheet);
        EXPECT_EQ(Campaign().CurrentStage().name, stage);
    };

    // A run quit in its first stage starts afresh, so one stage must be won before there is
    // something to resume.
    WinStages(1);
    while (Campaign().CurrentState() != State::ChapterComplete) {
        SCOPED_TRACE(Campaign().CurrentStage().name);
        // Restarts on the stage panel, before an ability is chosen. Where a choice follows, the
        // game restarts once more after it.
        expectEqualAfterRestart();
        LeavePanel();
        ASSERT_EQ(Campaign().CurrentState() == State::SelectAbility, Campaign().CurrentStage().abilitySelection);
        if (Campaign().CurrentStage().abilitySelection) {
            Pick(1);
            expectEqualAfterRestart();
            LeavePanel();
            // The choice was made before the restart, so the panel now leads straight to the
            // swipe. Offering it again would give a second ability for one stage.
            ASSERT_EQ(Campaign().CurrentState(), State::SwipeToShoot);
        }
        Swipe();
        ClearArena();
    }
}

TEST_F(CampaignRunTest, EveryAbilityWoundAndReviveSurvivesARestart) {
    StartRun({.gear = {"ruby_ring_5", "cuirass_armor_5"}});
    WinStages(1);
    BeginStage();
    for (const AbilityData* ability : Campaign().GetAbilityCandidate(Catalog().abilities)) {
        Give(ability->id);
    }
    // These must be part of the sheet whether or not they were among the candidates, as they
    // change the attack, the companions and the size.
    for (const char* id : {"ability_berserk", "ability_doppelganger", "ability_minimize", "ability_maximize"}) {
        if (Stats().GetAbilityCount(Record<AbilityData>(id)) == 0) Give(id);
    }
    Give("ability_heal");
    ClearArena();
    BeginStage();
    Die();
    TapButton(ReviveScreen().reviveButton);
    // The wound comes after the revive, so the saved hit points are neither full nor those at the
    // fall.
    TheHero().AddHp(-Stats().maxHp / 2);
    // Looking away stops the run's clock, which would otherwise move on between reading the sheet
    // and quitting.
    Play("focus off");

    const std::string sheet = Sheet();
    Restart();
    Wait(1.1f);
    EXPECT_EQ(Sheet(), sheet);
}

TEST_F(CampaignRunTest, ASavedRunThatNoLongerFitsIsEndedAndPaidOut) {
    StartRun();
    const struct {
        int chapter;
        int stage;
    } misfits[] = {{0, StageCount()}, {0, 500}, {500, 0}};
    for (const auto& [chapter, stage] : misfits) {
        SCOPED_TRACE(fmt::format("chapter {}, stage {}", chapter, stage));
        EnterScene(SceneNames::Campaign);
        Campaign().SkipStage();
        Stats().AddReward({"cloak_armor_1", 2});
        // Changed before the commit, so that the saved run holds the impossible stage.
        Stats().stageIndex = stage;
        Service<GameSessionRegistry>().CommitAllHeroStats(Stats());
        Service<ChapterRegistry>().SelectChapter(chapter);
        const Amounts expected = BelongingsWithTheBank();

        Quit();
        Start();
        Wait(1);
        ASSERT_TRUE(IsInMenu());
        EXPECT_EQ(Belongings(), expected);
        EXPECT_FALSE(Service<GameSessionRegistry>().HasActiveSession());
    }
}

// Covers a win with and without the doubled coins and a loss with them. The player quits on the
// result screen without tapping continue, and the next start must bring the same amount as the
// button would have.
TEST_F(CampaignRunTest, QuittingOnAFinalResultPaysItOnceAndDoesNotEndTheRunAgain) {
    StartRun();
    for (const auto& [wins, coinFactor] : {std::pair{true, 1}, {true, 2}, {false, 2}}) {
        SCOPED_TRACE(fmt::format("wins: {}, coins x{}", wins, coinFactor));
        EnterScene(SceneNames::Campaign);
        RunEndController* screen = Campaign().chapterCompleteController;
        if (wins) {
            Campaign().SkipChapter();
        } else {
            Campaign().SkipStage();
            BeginStage();
            Die();
            TapButton(ReviveScreen().continueButton);
            screen = Campaign().gameOverController;
        }
        const Amounts expected = BelongingsWithTheBank(coinFactor);
        if (coinFactor == 2) {
            TapButton(screen->adButton->button);
            WatchAd();
        }

        Quit();
        Start();
        // Listens from right after the start, so a second completion of the same run would be
        // heard during the wait.
        const auto completions = Listen<GameCompleteEvent>();
        Wait(1);
        ASSERT_TRUE(IsInMenu());
        EXPECT_EQ(Belongings(), expected);
        EXPECT_TRUE(completions->empty());
        EXPECT_FALSE(Service<GameSessionRegistry>().HasActiveSession());
    }
}

// A death is not undone by closing the game, also when the system kills it in the background after it lost the focus.
TEST_F(CampaignRunTest, ClosingTheGameAfterADeathEndsTheRunAndPaysItAsGivingUpDoes) {
    StartRun();
    const struct {
        const char* name;
        std::function<void()> reach;
    } deaths[] = {
        {"at the revive offer", [this] { Die(); }},
        {"on giving up", [this] { Die(), TapButton(ReviveScreen().continueButton); }},
        {"with no revive left",
         [this] {
             // No revive is left, so the fall goes straight to the game over screen.
             Stats().reviveCount = static_cast<int>(Campaign().CurrentChapter().reviveCost.size());
             Die();
         }},
    };
    for (const auto& death : deaths) {
        for (const bool killed : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", death.name, killed ? "killed" : "quit"));
            EnterScene(SceneNames::Campaign);
            Stats().AddReward({"cloak_armor_1", 1});
            // A stage won puts coins into the bank, so a payout that is lost or made twice would
            // show.
            WinStages(1);
            ASSERT_GT(Stats().softCurrency, 0);
            BeginStage();
            death.reach();
            const Amounts expected = BelongingsWithTheBank();
            // Quit or killed, the game must end the same way: back in the menu, with the bank
            // granted and no session left to resume.
            Reopen(killed);
            ASSERT_TRUE(IsInMenu());
            EXPECT_EQ(Belongings(), expected);
            EXPECT_FALSE(Service<GameSessionRegistry>().HasActiveSession());
        }
    }
}

// A revive is paid for, with gems or an advertisement, so a quit or a kill keeps the run from then on, also in its
// first stage: it comes back at the start of the stage in play with the revives used counted, and a later fall ends it
// as any does. A first stage quit without a revive starts afresh.
TEST_F(CampaignRunTest, AReviveKeepsTheRunAcrossAQuitFromTheFirstStageOn) {
    enum class Revive { None, Gems, Advertisement };
    const struct {
        const char* name;
        int stagesWon;
        Revive revive;
    } cases[] = {{"first stage, no revive", 0, Revive::None},
                 {"first stage, gems", 0, Revive::Gems},
                 {"first stage, advertisement", 0, Revive::Advertisement},
                 {"second stage, gems", 1, Revive::Gems},
                 {"second stage, advertisement", 1, Revive::Advertisement}};
    StartRun();
    // Enough gems for the paid revives of all the cases, which share one wallet.
    Service<PlayerRegistry>().GrantCurrency("hard", 1000);
    for (const auto& c : cases) {
        for (const bool killed : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", c.name, killed ? "killed" : "quit"));
            EnterScene(SceneNames::Campaign);
            WinStages(c.stagesWon);
            BeginStage();
            Wait(1);
            if (c.revive == Revive::Gems) {
                Die();
                TapButton(ReviveScreen().reviveButton);
            } else if (c.revive == Revive::Advertisement) {
                Die();
                TapButton(ReviveScreen().freeReviveButton);
                WatchAd();
            }
            ASSERT_EQ(Campaign().CurrentState(), State::Play);
            // Looking away stops the run's clock, which the sheet holds.
            Play("focus off");
            const std::string sheet = Sheet();
            const std::string stage = Campaign().CurrentStage().name;
            // Read after the revive, so its price has been paid. Reopening must neither return it
            // nor charge it again.
            const Amounts belongings = Belongings();

            Reopen(killed);
            EXPECT_EQ(Belongings(), belongings);
            // Without a revive there is nothing to keep in the first stage, so the player lands in
            // the menu and the checks of a resumed run do not apply.
            if (c.revive == Revive::None) {
                EXPECT_TRUE(IsInMenu());
                EXPECT_FALSE(Service<GameSessionRegistry>().HasActiveSession());
                continue;
            }
            EXPECT_EQ(TheWorld().SceneName(), SceneNames::Campaign);
            // The expectation above does not stop the test, and the steps below need a campaign to
            // act on.
            if (IsInMenu()) continue;
            EXPECT_EQ(Campaign().CurrentState(), State::ChapterProgress);
            EXPECT_EQ(Sheet(), sheet);
            EXPECT_EQ(Campaign().CurrentStage().name, stage);

            BeginStage();
            Die();
            // The revive used before the restart still counts, so the free one is not offered a
            // second time, even if the first was paid with gems.
            EXPECT_FALSE(ReviveScreen().freeReviveButton->Object().IsActiveInHierarchy());
            const Amounts expected = BelongingsWithTheBank();
            Reopen(killed);
            ASSERT_TRUE(IsInMenu());
            EXPECT_EQ(Belongings(), expected);
            EXPECT_FALSE(Service<GameSessionRegistry>().HasActiveSession());
        }
    }
}

// A greater z is closer to the scene. The lean must show within 0.3 seconds of the first win.
TEST_F(CampaignRunTest, TheCameraLeansInOnAWinUnlessTheDeviceIsSlow) {
    StartRun();
    const float distance = Camera::Main()->Object().Position().z;
    Campaign().SkipStage();
    Wait(0.3f);
    EXPECT_GT(Camera::Main()->Object().Position().z, distance);

    // Twenty-five frames to a second of the game.
    Time::SetScale(2.4f);
    // Gives the game time to notice the low frame rate, and the camera time to return from the
    // first lean.
    Wait(6);
    Campaign().SkipStage();
    // Eight frames at 2.4 times the speed are 8 × 2.4 / 60 = 0.32 seconds of the game, about as
    // long as the lean took to show above.
    Step(8);
    EXPECT_FLOAT_EQ(Camera::Main()->Object().Position().z, distance);
}

TEST_F(CampaignRunTest, AChoiceCanBeRerolledOnce) {
    StartRun();
    const auto picks = Listen<AbilitySelectedEvent>();
    AbilitySelectorController& selector = *Campaign().abilitySelectorController;
    LeavePanel();
    TapButton(selector.abilityFreeRerollButton);
    WatchAd();
    EXPECT_FALSE(selector.abilityFreeRerollButton->Object().IsActiveInHierarchy());
    // The first offer and the reroll have each used up one pool, hence 2, wrapped around in case
    // there are fewer pools.
    EXPECT_EQ(Stats().currentAbilityPoolIndex, 2 % std::ssize(Catalog().gameData.abilityPoolDataList));

    Pick(2);
    ASSERT_EQ(picks->size(), 1u);
    // The event carries the whole offer, so the ability received can be matched with the slot
    // tapped.
    EXPECT_EQ(picks->front().abilitySelected, picks->front().abilities.at(2));
    EXPECT_EQ(Stats().GetAbilityCount(*picks->front().abilitySelected), 1);
    EXPECT_EQ(Stats().AcquiredAbilityCount(), 1);
}

TEST_F(CampaignRunTest, AnOfferBorrowsThenShrinksAndIsSkippedAtLast) {
    StartRun();
    for (const AbilityData* ability : Catalog().abilities) {
        // Limits each ability to a single copy in the catalog itself, so the candidates run out
        // after a few rounds.
        const_cast<AbilityData*>(ability)->count = 1;
    }
    // Each round takes one ability, so the loop ends when no candidate is left. Until then an
    // offer holds three different candidates, or as many as remain, none of them exhausted.
    while (true) {
        const std::size_t left = Campaign().GetAbilityCandidate(Catalog().abilities).size();
        const AbilityOffer offer = RollAbilityOffer(Campaign());
        ASSERT_EQ(std::set(offer.begin(), offer.end()).size(), std::min<std::size_t>(left, 3));
        ASSERT_EQ(Campaign().GetAbilityCandidate(offer), offer);
        if (offer.empty()) break;
        Stats().AddAbility(*offer.front());
    }
    // Healing was not taken although nothing is left to offer, so something other than its count
    // keeps it out of the candidates.
    EXPECT_EQ(Stats().GetAbilityCount(Record<AbilityData>("ability_heal")), 0);

    // With nothing to choose from, the panel leads straight to the swipe instead of an empty
    // choice.
    LeavePanel();
    EXPECT_EQ(Campaign().CurrentState(), State::SwipeToShoot);
}

TEST_F(CampaignRunTest, ANewChapterFirstOffersWhatTheLastOneUnlocked) {
    StartRun({.chapter = 1});
    const auto& unlocks = Catalog().unlockData.abilityUnlocks;
    const auto unlock = std::ranges::find_if(unlocks, [](const AbilityUnlock& entry) {
        return entry.requirements.unlockedAfterChapter == Catalog().chapters.front();
    });
    // The check comes before the entry is used. Without an unlock tied to the first chapter the
    // catalog has nothing for this test to look for.
    ASSERT_NE(unlock, unlocks.end());
    LeavePanel();
    // The newly unlocked ability takes the middle one of the three slots in the chapter's first
    // offer.
    Pick(1);
    EXPECT_EQ(Stats().GetAbilityCount(*unlock->abilityData), 1);
}

}  // namespace
}  // namespace quenvald
