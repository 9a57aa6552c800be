/*
 * Has a bot play whole chapters and floors and checks that the game's balance stays within bounds:
 * how often it wins, how long it takes, how many hits it suffers and how soon it runs out of
 * energy. Most cases begin with StartAfresh or StartAsChampion, which fix the random seed, then
 * enter a chapter or floor, call Autoplay and judge its report. An environment variable switches
 * from a small sample to the full set of runs.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "playtest/bot/bot.h"
#include "playtest/bot/career.h"
#include "playtest/shortcuts.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/endless_floor_data.h"
#include "progression/catalog/stage_data.h"
#include "support/fight_test.h"

namespace quenvald {
namespace {

// Written out because the test parameters at the end of the file are fixed before a catalog is
// loaded. The chapter test asserts that the catalog agrees.
constexpr int Chapters = 6;
// No fight of a strong hero comes near this.
constexpr float SecondsOfAStuckFight = 150;
const std::vector<std::string> BestWeapons{"shortbow_wpn_5", "crescent_wpn_5", "acorn_wpn_5"};

// The short form samples what the long one plays in full.
bool IsLongForm() {
    // Only the presence of the variable counts, so setting it to 0 also selects the long form.
    return std::getenv("QUENVALD_LONG_TESTS") != nullptr;
}

class BalanceTest : public FightTest {
protected:
    // The order matters: the old game quits before its files and clocks are reset, and the seed is
    // set before the new one starts, so that its first random draws are repeatable too.
    void StartAfresh(int seed) {
        Quit();
        files = {};
        clock = http.serverClock = {};
        Seed(static_cast<std::uint64_t>(seed));
        Start();
    }

    // The best gear, and more hit points than a player can have, so that only a stuck stage stops it.
    void StartAsChampion(int seed) {
        StartAfresh(seed);
        std::vector<std::string> kit(200, "talent_max_hp");
        kit.insert(kit.end(), 20, "talent_attack");
        // The seed also picks the weapon, by its remainder: 0 gives the shortbow, 1 the crescent,
        // 2 the acorn, and 3 the shortbow again.
        kit.insert(kit.end(), {BestWeapons[static_cast<std::size_t>(seed) % BestWeapons.size()], "cuirass_armor_5",
                               "thorn_ring_5", "ember_charm_5", "talent_extra_bullet"});
        Outfit(40, kit);
    }

    // Expects a win that ends in the menu after exactly this many fights, none of which took as
    // long as a stuck one. The trace attaches the whole report to a failure.
    void ExpectToClear(std::size_t fights) {
        const BotReport report = Autoplay(*this);
        SCOPED_TRACE(report.ToJson());
        EXPECT_TRUE(report.won);
        EXPECT_EQ(report.stop, BotReport::Stop::InMenu);
        EXPECT_EQ(report.fights.size(), fights);
        for (const FightReport& fight : report.fights) {
            EXPECT_LT(fight.seconds, SecondsOfAStuckFight) << fight.stage;
        }
    }
};

TEST_F(BalanceTest, ANewPlayerWinsTheFirstChapterInAboutFourMinutesAndTakesSomeHits) {
    const int tries = IsLongForm() ? 50 : 3;
    int wins = 0;
    int hits = 0;
    for (int seed = 1; seed <= tries; ++seed) {
        StartAfresh(seed);
        const BotReport report = Autoplay(*this);
        hits += report.Hits();
        // A lost run has already added its hits but is left out of the timing, as it may end
        // early. A won one must take 165 to 315 seconds.
        if (!report.won) continue;
        ++wins;
        EXPECT_NEAR(report.seconds, 240, 75) << report.ToJson();
    }
    // Integer division rounds the bar down: 3 tries need 27 / 10 = 2 wins, 50 tries need 45. The
    // hits are a total over all tries, at least 6 or 100.
    EXPECT_GE(wins, tries * 9 / 10);
    EXPECT_GE(hits, 2 * tries);
}

TEST_F(BalanceTest, APlayerWhoNeverPaysWinsEachChapterInAFewTriesAndIsTaughtOnTheWay) {
    constexpr int AFewTries = 8;
    for (int seed = 1; seed <= (IsLongForm() ? 3 : 1); ++seed) {
        StartAfresh(seed);
        float minutes = 0;
        // The chapters of one seed share a career, since StartAfresh runs only once before them.
        // What was earned in one chapter carries over to the next.
        for (int chapter = 0; chapter < (IsLongForm() ? Chapters : 2); ++chapter) {
            const ChapterReport report = WinChapter(*this, chapter);
            SCOPED_TRACE(report.ToJson());
            EXPECT_LE(report.Tries(), AFewTries);
            // The merge is not taught to a player whom a lucky chest has led to it already.
            if (chapter == 1 || chapter == 2) {
                EXPECT_GE(report.tutorials, 1);
            }
            // Here minutes still holds the play time before this chapter, as the chapter's own is
            // added below. Waiting for energy is thus accepted only in a chapter that began after
            // more than 60 minutes of play.
            EXPECT_TRUE(report.minutesWaited == 0 || minutes > 60) << "out of energy in the first hour";
            minutes += report.minutesPlayed;
        }
    }
}

TEST_F(BalanceTest, AHeroWhoStandsStillLoses) {
    for (const BotStyle style : {BotStyle::Still, BotStyle::Idle}) {
        for (int seed = 1; seed <= (IsLongForm() ? 20 : 1); ++seed) {
            StartAfresh(seed);
            EnterChapter(*this, 0, 0);
            const BotReport report = Autoplay(*this, {.style = style});
            EXPECT_TRUE(report.lost) << report.ToJson();
            EXPECT_EQ(report.stop, BotReport::Stop::InMenu);
        }
    }
}

TEST_F(BalanceTest, TheSameSeedPlaysTheSameRun) {
    // Each call starts from nothing, so the second run with seed 5 can match the first only if no
    // state leaks between them. The hero's position is added to the report to catch a difference
    // that its figures do not show.
    const auto play = [&](int seed) {
        StartAfresh(seed);
        EnterChapter(*this, 1, 0);
        const std::string report = Autoplay(*this, {.seconds = 30}).ToJson();
        return fmt::format("{} {}", report, TheHero().Object().Position().x);
    };
    const std::string first = play(5);
    EXPECT_EQ(play(5), first);
    EXPECT_NE(play(6), first);
}

TEST_F(BalanceTest, NoScriptedEnemyAppearsNearTheFloor) {
    Start();
    for (const PredeterminedStepDataElement& row : Catalog().assetManager.Single<PredeterminedStepData>()->list) {
        EXPECT_GE(row.spawn.normalizedPosition.y, 0.55f) << row.id;
    }
}

TEST_F(BalanceTest, AStrongHeroClearsTheEndlessFloors) {
    Start();
    const int floors = static_cast<int>(Catalog().endlessFloorProgressionData.list.size());
    // The short form steps from the first floor straight to the last: with 10 floors it plays 0
    // and 9. The long form plays each one.
    for (int floor = 0; floor < floors; floor += IsLongForm() ? 1 : floors - 1) {
        // The floor number serves as the seed, so neighbouring floors are played with different
        // weapons.
        StartAsChampion(floor);
        EnterFloor(*this, floor);
        ExpectToClear(static_cast<std::size_t>(Catalog().endlessFloorProgressionData.GetFloorData(floor).waves));
    }
}

class ChapterBalanceTest : public BalanceTest, public testing::WithParamInterface<int> {};

TEST_P(ChapterBalanceTest, AStrongHeroClearsEveryStage) {
    const int chapter = GetParam();
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        for (int weapon = 0; weapon < std::ssize(BestWeapons); ++weapon) {
            // The late chapters are the long ones, so the short form plays them on easy.
            const bool isSampled = difficulty == (Chapters - 1 - chapter) / 2 && weapon == chapter % 3;
            // The short form keeps one of the nine combinations for each chapter. Integer division
            // puts chapters 0 and 1 at difficulty 2, chapters 2 and 3 at 1, and chapters 4 and 5
            // at 0, while the weapon changes with each chapter.
            if (!isSampled && !IsLongForm()) continue;

            SCOPED_TRACE(fmt::format("difficulty {}, weapon {}", difficulty, weapon));
            StartAsChampion(weapon);
            ASSERT_EQ(std::ssize(Catalog().chapters), Chapters);
            EnterChapter(*this, chapter, difficulty);
            ExpectToClear(Campaign().GetStageList().size());
        }
    }
}

// Range leaves out its end, so the chapters run from 0 to 5, each as a test of its own.
INSTANTIATE_TEST_SUITE_P(Campaign, ChapterBalanceTest, testing::Range(0, Chapters));

}  // namespace
}  // namespace quenvald
