/*
 * Presses the buttons of the debug console by script and checks what they do to the profile, the
 * save, the preferences and a run in progress. Checks on saving go through CrashAfterTheNextSave,
 * which waits for the automatic save and starts again, so that they see stored state and not what
 * was in memory. DebugRunTest adds a run that is already under way and repeats its tests for a
 * chapter and for a floor.
 */
#include "services/debug/debug_options.h"

#include <climits>

#include "framework/catalog/database.h"
#include "framework/localization/localization_manager.h"
#include "framework/save/save_manager.h"
#include "framework/save/save_text.h"
#include "platform/storage/preferences.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/unlock_data.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/gear/gear_registry.h"
#include "run/hero/hero.h"
#include "run/stats/hero_stats.h"
#include "services/services_test.h"

namespace quenvald {
namespace {

class DebugOptionsTest : public ServicesTest {
protected:
    // Set in the constructor because the option has to be there before the first Play, which in
    // DebugRunTest already happens in SetUp.
    DebugOptionsTest() { options.debugConsole = true; }

    // The first F1 opens the console and the last one closes it, so calls can follow each other as
    // long as each finds it closed. The button is a path below DebugConsole, such as
    // "BulletCount/More".
    void Use(std::string_view button) { Play("f1\nwait 0.4\ntap DebugConsole//" + std::string(button) + "\nf1"); }

    // In the longest frames there are, to be quick.
    static void PassTheSavePeriod() {
        // A full period plus one second, so an automatic save falls due wherever its timer stood
        // at the start.
        const double end = Time::UnscaledSinceStart() + FindComponent<SaveManager>()->autoSaveTime + 1;
        while (Time::UnscaledSinceStart() < end) {
            App().RunFrame(FrameClock::LongestFrame);
        }
    }

    // Only what the automatic save has written survives this.
    void CrashAfterTheNextSave() {
        // Start follows with no Quit in between. Services are looked up again after this call,
        // since the game has been started anew.
        PassTheSavePeriod();
        Start();
    }

    static const DatabaseConfig& Catalog() { return Service<Database>().Current(); }
};

TEST_F(DebugOptionsTest, TheConsoleExistsOnlyWhenAskedForAndOutlastsScenes) {
    Play(
        "player new\nexpect-no DebugConsole\nf1\nwait 1\naudit\nenter-chapter 1 1\nwait 1\ntap DebugConsole//Close\n"
        "expect-no DebugConsole");
    // The option is changed first and then followed by a restart; after that F1 must open nothing.
    options.debugConsole = false;
    Play("restart\nf1\nwait 1\nexpect-no DebugConsole");
}

TEST_F(DebugOptionsTest, WhatACheatGivesReachesTheSave) {
    Play("player new");
    Use("MaxCurrency");
    CrashAfterTheNextSave();
    for (ICurrencyProfile& currency : Service<PlayerProfile>().Currencies()) {
        EXPECT_EQ(currency.quantity, 99'999'999) << currency.id;
    }

    // Two presses must still end at one upgrade for each talent in the catalog, the count expected
    // below, so the second may add nothing.
    Use("UnlockAllTalents");
    Use("UnlockAllTalents");
    for (const char* gear : {"OneOfEach", "TwoOfEach", "ThreeOfEach"}) {
        Use(gear);
    }
    CrashAfterTheNextSave();
    EXPECT_EQ(Service<PlayerProfile>().TalentUpgradeCount(), std::ssize(Catalog().talents));
    // Unlocking the talents has to complete the chapter they depend on, but it must not run on to
    // the last chapter.
    EXPECT_TRUE(Service<ChapterRegistry>().IsChapterComplete(
        *Catalog().unlockData.talentUnlockRequirement.unlockedAfterChapter));
    EXPECT_FALSE(Service<ChapterRegistry>().IsChapterComplete(*Catalog().chapters.back()));
    EXPECT_EQ(Service<GearRegistry>().GearProfiles().size(), Catalog().gears.size());
    // The three buttons add up on one profile for each gear: 1 + 2 + 3 = 6 copies. The line above
    // would fail if they made separate profiles.
    EXPECT_EQ(Service<GearRegistry>().GearProfiles().back()->count, 6);

    Use("UnlockAllChapters");
    CrashAfterTheNextSave();
    auto& chapters = Service<ChapterRegistry>();
    for (const ChapterData* chapter : Catalog().chapters) {
        for (int difficulty = 0; difficulty < std::ssize(chapter->difficulties); ++difficulty) {
            EXPECT_EQ(chapters.GetDifficultyState(*chapter, chapters.GetChapterProfileByData(*chapter), difficulty),
                      DifficultyState::Beaten);
        }
    }
}

TEST_F(DebugOptionsTest, NothingWritesAClearedSaveBack) {
    Play("player middling");
    Prefs().SetInt("kept", 1);
    Use("ClearSave");
    EXPECT_TRUE(Prefs().Has("kept"));
    // This changes the profile after its save is gone, then gives the automatic save and a loss of
    // focus their chance to write it. Had either done so, the next ClearSave would find a save to
    // remove and "kept" would survive, failing the check below.
    Use("MaxCurrency");
    PassTheSavePeriod();
    Play("focus off\nfocus on");

    // With no save left, it is the preferences that go.
    Use("ClearSave");
    EXPECT_FALSE(Prefs().Has("kept"));
    Play("restart");
    EXPECT_FALSE(Service<PlayerProfile>().isReturningPlayer);
}

TEST_F(DebugOptionsTest, TheCheatsOfARunDoNothingInTheMenu) {
    Play("player middling");
    // The whole profile as text, so a change to any saved value shows in the comparison at the
    // end.
    const std::string before = WriteSaveText(Service<PlayerProfile>().Content());
    for (const char* button : {"SkipStage", "SkipChapter", "MaxHp", "MaxAttack", "ActivateUltimate",
                               "FullChargeUltimate", "KillHero", "AddLag", "BulletCount/More"}) {
        Use(button);
    }
    EXPECT_EQ(DebugOptions::Current().BulletCount(), 0);
    EXPECT_EQ(WriteSaveText(Service<PlayerProfile>().Content()), before);
}

TEST_F(DebugOptionsTest, ALanguageThatIsNotShippedLeavesTheTextsInEnglish) {
    Play("player middling");
    struct : Trackable {
        int changes = 0;
    } listener;
    Service<LocalizationManager>().OnLanguageChange.Subscribe(listener, [&] { ++listener.changes; });
    Use("TestLanguage");
    Use("TestMandarin");
    // Each switch is announced once, even though the menu still reads "PLAY" afterwards.
    EXPECT_EQ(listener.changes, 2);
    EXPECT_TRUE(Reads("PLAY"));
}

class DebugRunTest : public DebugOptionsTest, public testing::WithParamInterface<const char*> {
protected:
    // The parameter is a script command that enters a chapter or a floor. It stands between the
    // choice of player and twelve seconds of play, so a run is in progress when a test begins.
    void SetUp() override { Play(std::string("player middling\n") + GetParam() + "\nautoplay 12"); }
};

TEST_P(DebugRunTest, TheHeroCanBePumpedUpAndStillBeKilled) {
    const Hero& hero = *FindComponent<Hero>();
    const int bullets = hero.stats->bulletCount;
    for (const char* button : {"MaxHp", "MaxAttack", "BulletCount/More", "BulletCount/More", "BulletCount/Less"}) {
        Use(button);
    }
    EXPECT_EQ(hero.stats->maxHp, INT_MAX);
    EXPECT_EQ(hero.stats->attackPower, INT_MAX);
    // Two presses of More and one of Less: +1 +1 -1 leaves one bullet more than before.
    EXPECT_EQ(hero.stats->bulletCount, bullets + 1);

    Use("FullChargeUltimate");
    Play("press 0.5 0.1\nrelease");
    // Charging alone must stop at Ready, even after a press and release; it is the next cheat that
    // makes the ultimate Active.
    EXPECT_EQ(hero.CurrentUltimateState(), Hero::UltimateState::Ready);
    Use("ActivateUltimate");
    EXPECT_EQ(hero.CurrentUltimateState(), Hero::UltimateState::Active);

    // The ultimate, and any hit that was just taken, make the hero immune for a while.
    for (int attempt = 0; attempt < 20 && !hero.IsDown(); ++attempt) {
        // Each try first plays a second so that immunity can run out. Twenty tries are the limit,
        // so a hero who cannot be killed fails the check below instead of looping forever. The
        // kill also has to work against the INT_MAX health set above.
        Play("autoplay 1");
        Use("KillHero");
    }
    EXPECT_TRUE(hero.IsDown());
}

TEST_P(DebugRunTest, ARunCanBeSkippedToItsEndAfterAnyOtherCheat) {
    // Taken from the list of actions itself, so a new cheat is pressed here without a change to
    // the test. Its name must also be the path of its button. The skips and the kill are left out
    // because the run has to last until the skips below.
    for (const DebugOptions::Action& action : DebugOptions::Actions()) {
        // The lag is real time.
        if (action.name.starts_with("Skip") || action.name == "KillHero" || action.name == "AddLag") continue;
        Use(action.name);
    }
    Use("SkipStage");
    Use("SkipChapter");
    Play("autoplay 40");
    EXPECT_EQ(TheWorld().SceneName(), "MainMenu");
    // Exactly one: skipping a stage and then the chapter must not report the end of the run twice.
    EXPECT_EQ(std::ranges::count(Calls("GameAnalytics"), "playthrough_complete"), 1);
}

// Index 0 is named Campaign and any other index Endless. A third value would need a name of its
// own, since GoogleTest refuses duplicate test names.
INSTANTIATE_TEST_SUITE_P(BothModes, DebugRunTest, testing::Values("enter-chapter 4 1", "enter-floor 9"),
                         [](const auto& mode) { return mode.index == 0 ? "Campaign" : "Endless"; });

}  // namespace
}  // namespace quenvald
