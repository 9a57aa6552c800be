/*
 * Plays the three guided lessons of the menu and the pop-ups that take turns with them.
 * ComeBackFrom starts a new player who has won the chapters up to a given one, Begin closes the
 * unlock pop-up and checks that the lesson has started, and Follow taps where the hand points. A
 * test can thus stop at a chosen step and there hide the lesson, quit, cover it or take its means
 * away. ExpectAFreeMenu is the shared last check that no lock is left, and the season tests use
 * the same helpers to record in which order things come up.
 */
#include <fmt/core.h>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/paged_menu.h"
#include "platform/ui/ui.h"
#include "playtest/monkey.h"
#include "progression/catalog/chapter_data.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/gear/gear_registry.h"
#include "progression/seasons/season_registry.h"
#include "progression/views/currency_controller.h"
#include "screens/settings/settings_controller.h"
#include "screens/tutorials/guided_tutorial_controller.h"
#include "support/menu_test.h"

namespace quenvald {
namespace {

// The chapter after which a tutorial is due, and the taps that bring it to the one that pays and to its last one.
struct Lesson {
    // The name of the scene object that carries the lesson's GuidedTutorialController, and what
    // Running returns while it is shown.
    const char* overlay;
    // As the save keeps it while the lesson is under way.
    const char* saved;
    // Counted from 0, as ComeBackFrom wins the chapters from 0 up to and including this one.
    int chapter;
    // One tap more than this has paid: with 2, the third tap spends the coins.
    int tapsBeforePaying;
    int tapsBeforeLast;
};

// GoogleTest finds this by the argument's type and prints a lesson by its name instead of as raw
// bytes.
void PrintTo(const Lesson& lesson, std::ostream* out) {
    *out << lesson.overlay;
}

constexpr Lesson LevelUp{"LevelUpTutorial", "hero_level_up", 0, 1, 3};
constexpr Lesson Talent{"TalentTutorial", "talent_roll", 1, 2, 3};
constexpr Lesson Weapon{"WeaponTutorial", "weapon_upgrade", 2, 2, 3};

class TutorialTest : public MenuTest {
protected:
    // A player who has just won this chapter, with the means for all three lessons.
    void ComeBackFrom(int lastChapter, const std::function<void()>& adjust = {}) {
        StartAs(Player::New, [&] {
            auto& chapters = Service<ChapterRegistry>();
            for (int index = 0; index <= lastChapter; ++index) {
                chapters.SelectChapter(index);
                chapters.CompleteTutorial();
                chapters.CompleteChapter();
            }
            // A new player has no coins, so the balance is now 5000. Later checks take anything
            // below that as proof that a lesson has been paid.
            Wallet().GrantCurrencies({{"soft", 5000}, {"hero_tokens", 500}});
            Service<GearRegistry>().AddGears({{"shortbow_wpn_1", 2}});
            // Runs last, so that it can override the means granted above, for instance by setting
            // the coins to 0.
            if (adjust) adjust();
        });
        Wait(0.5f);
    }

    void Begin(const Lesson& lesson, int taps = 0) {
        ComeBackFrom(lesson.chapter);
        Tap("Unlocks//Continue");
        // A failed assertion leaves this helper but not the test that called it, which runs on
        // with the failure recorded.
        ASSERT_EQ(Running(), lesson.overlay);
        EXPECT_EQ(Wallet().PlayerProfile().TutorialInProgress(), lesson.saved);
        Follow(taps);
    }

    void Follow(int taps) {
        for (int tap = 0; tap < taps; ++tap) {
            TapHand();
            // The celebration covers the lesson until it is closed. Its button is not one the hand
            // points at, so closing it does not count as a tap.
            if (Sees("GearCelebration")) Play("await GearCelebration/Continue\ntap GearCelebration/Continue");
        }
    }

    // Gives the first overlay that is shown, or an empty name if no lesson is running.
    static std::string Running() {
        for (const auto* overlay : FindComponents<GuidedTutorialController>()) {
            if (overlay->IsShown()) return overlay->Object().name;
        }
        return {};
    }

    // Goes through the restrictions that a lesson can put on the menu: the locked swipe, counters
    // that let no tap in, disabled navigation buttons, and buttons raised above the overlay or put
    // in a disabled group.
    void ExpectAFreeMenu() {
        Wait(0.5f);
        EXPECT_EQ(Running(), "");
        EXPECT_FALSE(Sees("Tutorials"));
        EXPECT_FALSE(FindComponent<PagedMenu>()->swipeLocked);
        // The counters normally take taps themselves, so here true is the free state.
        EXPECT_TRUE(Service<CurrencyController>().Object().Get<CanvasGroup>().blocksTaps);
        for (const char* name :
             {"ShopNav", "EventsNav", "TowerNav", "HeroNav", "GearNav", "EquipmentTab", "TalentsTab"}) {
            EXPECT_TRUE(FindObject(name)->Get<Button>().IsInteractable()) << name;
        }
        // A button that still sorts at raisedOrder, or whose group is not interactable, was left
        // behind by a lesson. Many buttons may have neither component, hence the null checks.
        for (const Button* button : SceneRoot().FindAllInChildren<Button>()) {
            const SceneObject& object = button->Object();
            const auto* canvas = object.Find<Canvas>();
            const auto* group = object.Find<CanvasGroup>();
            EXPECT_FALSE(canvas && canvas->sortingOrder == FindComponent<GuidedTutorialController>()->raisedOrder)
                << object.Path();
            EXPECT_FALSE(group && !group->interactable) << object.Path();
        }
    }
};

class EachTutorialTest : public TutorialTest, public testing::WithParamInterface<Lesson> {};

// The overlay's name becomes part of the test's name, so it has to be unique and may contain only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EachTutorialTest, testing::Values(LevelUp, Talent, Weapon),
                         [](const auto& row) { return row.param.overlay; });

TEST_P(EachTutorialTest, OnlyWhatTheHandPointsAtReactsUntilTheLessonIsPaid) {
    Begin(GetParam());
    // The loop includes the paying tap, which makes three rounds for a lesson with 2 taps before
    // it. Before each tap a swipe and a loss of focus try to shake the lesson off, and afterwards
    // the screen must offer exactly one tap target.
    for (int tap = 0; tap <= GetParam().tapsBeforePaying; ++tap) {
        Drag({0.2f, 0.5f}, {0.9f, 0.5f});
        Play("focus off\nwait 0.2\nfocus on\nwait 0.4\naudit");
        EXPECT_EQ(App().ui->Survey().TapTargets().size(), 1u) << Dump();
        Follow(1);
    }
    EXPECT_LT(Balance("soft"), 5000);
}

TEST_P(EachTutorialTest, HidingItAtAnyStepLiftsEveryRestriction) {
    // Each round starts a new game and hides the lesson one tap later than the round before, from
    // its first step to its last.
    for (int taps = 0; taps <= GetParam().tapsBeforeLast; ++taps) {
        SCOPED_TRACE(taps);
        Begin(GetParam(), taps);
        FindObject(GetParam().overlay)->Get<GuidedTutorialController>().Hide();
        Wait(3);
        ExpectAFreeMenu();
    }
}

TEST_P(EachTutorialTest, GivesUpWhenThePriceCanNoLongerBePaid) {
    Begin(GetParam(), GetParam().tapsBeforePaying);
    SetBalance("soft", 0);
    Step(2);
    // The lesson may notice by itself that the coins are gone or need one more tap to do so. Both
    // are accepted as long as the menu is free afterwards.
    if (Sees("TutorialHand")) TapHand();
    ExpectAFreeMenu();
}

TEST_P(EachTutorialTest, APopUpOverAnyStepCanBeClosedAndTheLessonGoesOn) {
    Begin(GetParam());
    for (int tap = 0; tap < GetParam().tapsBeforeLast; ++tap) {
        FindComponent<SettingsController>()->Show();
        Play("wait 0.4\ntap SettingsPopUp//Close");
        // The hand must still lead on after the pop-up has been closed. One tap is left out at the
        // end, so the lesson has to be running still.
        Follow(1);
    }
    EXPECT_EQ(Running(), GetParam().overlay);
}

TEST_P(EachTutorialTest, AMonkeyGetsOutOfIt) {
    Begin(GetParam());
    // The monkey plays in short rounds so that the loop ends soon after the lesson does, with 30
    // as the limit. It then goes on in the menu without a lesson.
    for (int round = 0; round < 30 && !Running().empty(); ++round) {
        Monkey(*this).Play(10);
    }
    EXPECT_EQ(Running(), "");
    Monkey(*this).Play(60);
}

TEST_F(TutorialTest, TheWeaponLessonsLastLineLeavesTheGearsButtonsInSight) {
    Begin(Weapon, Weapon.tapsBeforeLast);
    // The screen is made small while the last line is up, which leaves the speech and the buttons
    // less room to avoid each other.
    App().screen.size = {540, 960};
    Wait(1);
    const SceneObject& speech = *FindObject("Speech");
    for (const Button* button : FindObject("GearDetails")->FindDescendant("Buttons")->FindAllInChildren<Button>()) {
        const SceneObject& object = button->Object();
        if (!object.IsActiveInHierarchy()) continue;
        const Rect place = object.Get<RectTransform>().WorldRect();
        // The guide is checked by itself because a child's rectangle can reach beyond its
        // parent's.
        for (const SceneObject* part : {&speech, static_cast<const SceneObject*>(speech.FindDescendant("Guide"))}) {
            EXPECT_FALSE(part->Get<RectTransform>().WorldRect().Overlaps(place)) << object.Path();
        }
    }
}

TEST_F(TutorialTest, TheTalentLessonAsksForOneRollAndEndsWithASwipe) {
    // These three taps include the paid roll. The taps on the tab and the button below must do
    // nothing more, so the count stays at 1.
    Begin(Talent, 3);
    EXPECT_FALSE(FindObject("EquipmentTab")->Get<Button>().IsInteractable());
    Play("wait 2\ntap TalentsTab\nexpect-text Back to the tower\ntap RollTalent");
    EXPECT_EQ(Wallet().PlayerProfile().TalentUpgradeCount(), 1);
    Drag({0.2f, 0.7f}, {0.9f, 0.7f});
    ExpectAFreeMenu();
}

TEST_F(TutorialTest, GivesUpWhenItsPageIsTakenAway) {
    Begin(LevelUp, 1);
    // This turns to another page than the one the level-up lesson is running on.
    FindComponent<PagedMenu>()->ClickHeader(1);
    ExpectAFreeMenu();
}

TEST_F(TutorialTest, AChapterIsAnnouncedOnceAndTheLastNotAtAll) {
    ComeBackFrom(1);
    EXPECT_TRUE(Reads("Sunbaked Spire"));
    EXPECT_EQ(FindObject("Unlocks")->FindDescendant("List")->ChildCount(), 4u);
    Play("audit\ntap Unlocks//Close\nrestart\nwait 2\nexpect-scene MainMenu\nexpect-no Unlocks");

    ComeBackFrom(static_cast<int>(Catalog().chapters.size()) - 1);
    EXPECT_FALSE(Sees("Unlocks"));
}

// The pop-up is seen only once it is closed, so that quitting on it loses neither it nor the lesson after it.
TEST_P(EachTutorialTest, QuittingOnTheAnnouncementBringsItAndItsLessonBack) {
    ComeBackFrom(GetParam().chapter);
    // Two rounds, because a pop-up wrongly noted as seen during the first restart would be missed
    // at the start of the second.
    for (int restart = 0; restart < 2; ++restart) {
        ASSERT_TRUE(Sees("Unlocks")) << restart;
        Play("restart\nwait 2\nexpect-scene MainMenu");
    }
    Tap("Unlocks//Continue");
    EXPECT_EQ(Running(), GetParam().overlay);
}

// A lesson that was begun comes back after a quit for as long as its rule holds, and never after it has been paid.
TEST_P(EachTutorialTest, QuittingInTheMiddleOfALessonBringsItBackUntilItIsPaid) {
    for (int taps = 0; taps <= GetParam().tapsBeforeLast; ++taps) {
        SCOPED_TRACE(taps);
        Begin(GetParam(), taps);
        Play("restart\nwait 2\nexpect-scene MainMenu");
        // With 2 taps before paying, the lesson comes back after 0, 1 or 2 taps and stays away
        // after 3.
        const bool paid = taps > GetParam().tapsBeforePaying;
        EXPECT_EQ(Running(), paid ? "" : GetParam().overlay);
        EXPECT_FALSE(Sees("Unlocks"));
        if (paid) continue;

        // After the quit the lesson begins again at its first step, so the full number of taps up
        // to the payment is needed whatever was done before.
        Follow(GetParam().tapsBeforePaying + 1);
        EXPECT_LT(Balance("soft"), 5000);
    }
}

// Finished, also after a quit, or given up by the game, it is not saved as under way.
TEST_F(TutorialTest, ALessonThatIsOverDoesNotComeBack) {
    for (const bool quitsFirst : {false, true}) {
        Begin(LevelUp);
        if (quitsFirst) Play("restart\nwait 2\nexpect-scene MainMenu");
        // The one tap added is the lesson's last, which leads into the campaign.
        Follow(LevelUp.tapsBeforeLast + 1);
        Play("expect-scene Campaign");
        EXPECT_EQ(Wallet().PlayerProfile().TutorialInProgress(), "") << quitsFirst;
    }

    Begin(LevelUp, 1);
    // Here the game gives the lesson up because its page is gone, and the restart must not bring
    // it back.
    FindComponent<PagedMenu>()->ClickHeader(1);
    Play("wait 0.5\nrestart\nwait 2\nexpect-scene MainMenu");
    EXPECT_EQ(Running(), "");
}

TEST_F(TutorialTest, ALessonThatIsNotDueLeavesItsTurnToTheNext) {
    // In the first row the hero already has a level more, so the turn passes to the weapon lesson.
    // In the others the coins, or the fitting state of the gear, are missing, and no lesson may
    // start.
    const struct {
        int chapter;
        std::function<void()> adjust;
        const char* overlay;
    } cases[] = {
        {0, [] { Wallet().LevelUpHero(); }, Weapon.overlay},
        {0, [] { SetBalance("soft", 0); }, ""},
        {1, [] { SetBalance("soft", 0); }, ""},
        {2, [] { Service<GearRegistry>().AddAllGear(1); }, ""},
        {2, [] { Service<GearRegistry>().UnEquip(*Service<GearRegistry>().EquippedGearProfiles()[0]); }, ""},
    };
    for (const auto& [chapter, adjust, overlay] : cases) {
        ComeBackFrom(chapter, adjust);
        Tap("Unlocks//Close");
        EXPECT_EQ(Running(), overlay) << chapter;
    }
}

TEST_F(TutorialTest, TheAdventureIsAnnouncedOnceAndALessonAfterItFindsItsTab) {
    ComeBackFrom(2, [] {
        // With the chapter's own pop-up noted as shown, the adventure's announcement comes alone.
        // The hero is left at level 4, so the tap on LevelUp below reaches 5, which brings the
        // announcement.
        Service<ChapterRegistry>().FlagUnlockableElementsAsShown(*Catalog().chapters[2]);
        while (Wallet().GetSelectedHeroLevel() < 4)
            Wallet().LevelUpHero();
    });
    // Leaves the gear page on the talents tab, so that the weapon lesson has to find the equipment
    // tab itself.
    Open("GearNav", "TalentsTab");
    Open("HeroNav", "LevelUp");
    EXPECT_TRUE(Reads("Endless adventure"));
    Tap("Unlocks//Continue");
    EXPECT_TRUE(Wallet().PlayerProfile().HasUnlockedAdventure());
    // One more than the taps before the last, so the weapon lesson is played to its end.
    Follow(4);
    EXPECT_EQ(Service<GearRegistry>().EquippedGearProfiles().at(0)->id, "shortbow_wpn_2");
    ExpectAFreeMenu();

    Open("HeroNav", "LevelUp");
    EXPECT_EQ(Wallet().GetSelectedHeroLevel(), 6);
    EXPECT_FALSE(Sees("Unlocks"));
}

TEST_F(TutorialTest, QuittingOnTheAdventuresAnnouncementBringsItAndItsLessonBack) {
    ComeBackFrom(2, [] {
        Service<ChapterRegistry>().FlagUnlockableElementsAsShown(*Catalog().chapters[2]);
        while (Wallet().GetSelectedHeroLevel() < 4)
            Wallet().LevelUpHero();
    });
    Open("HeroNav", "LevelUp");
    for (int restart = 0; restart < 2; ++restart) {
        ASSERT_TRUE(Reads("Endless adventure")) << restart;
        // The adventure is unlocked when its announcement is closed with Continue, not when it
        // appears. Quitting before that leaves it locked, and the announcement is due again.
        EXPECT_FALSE(Wallet().PlayerProfile().HasUnlockedAdventure());
        Play("restart\nwait 2\nexpect-scene MainMenu");
    }
    Tap("Unlocks//Continue");
    EXPECT_TRUE(Wallet().PlayerProfile().HasUnlockedAdventure());
    EXPECT_EQ(Running(), Weapon.overlay);
    Play("restart\nwait 2\nexpect-scene MainMenu");
    EXPECT_FALSE(Sees("Unlocks"));
}

TEST_F(TutorialTest, TwoAnnouncementsDueAtTheStartComeOneAfterTheOtherAndThenTheLesson) {
    ComeBackFrom(2, [] {
        // Level 5 is already enough for the adventure, and the chapter's unlocks have not been
        // shown either, so both announcements are due at the start.
        while (Wallet().GetSelectedHeroLevel() < 5)
            Wallet().LevelUpHero();
    });
    EXPECT_FALSE(Reads("Endless adventure"));
    Tap("Unlocks//Continue");
    Wait(1);
    EXPECT_TRUE(Reads("Endless adventure"));
    // The second pop-up lists the adventure alone and repeats nothing from the first.
    EXPECT_EQ(FindObject("Unlocks")->FindDescendant("List")->ChildCount(), 1u);
    EXPECT_EQ(Running(), "");
    Tap("Unlocks//Continue");
    EXPECT_EQ(Running(), Weapon.overlay);
}

// When the season ends, and what the player then sees, one pop-up or lesson at a time.
struct SeasonEnd {
    const char* name;
    // The place in the order before which the season ends: 0 is while the first pop-up is still
    // up, 1 is after it has been closed.
    int beforeStep;
    // A script in which {} stands for how far the clock is moved on.
    const char* ending;
    std::vector<std::string> order;
};

void PrintTo(const SeasonEnd& end, std::ostream* out) {
    *out << end.name;
}

class SeasonEndInTurnTest : public TutorialTest, public testing::WithParamInterface<SeasonEnd> {};

INSTANTIATE_TEST_SUITE_P(
    , SeasonEndInTurnTest,
    testing::Values(
        SeasonEnd{"AtAStart", 0, "focus off\nclock {}\nrestart\nwait 2", {"Unlocks", "SeasonComplete", Weapon.overlay}},
        SeasonEnd{"UnderTheUnlocks", 0, "clock {}\nwait 3", {"Unlocks", "SeasonComplete", Weapon.overlay}},
        SeasonEnd{"DuringTheLesson", 1, "clock {}\nwait 3", {"Unlocks", Weapon.overlay, "SeasonComplete"}}),
    [](const auto& row) { return row.param.name; });

// The end of a season takes its turn after the unlock pop-ups and before the lesson that they lead to, whether it is
// met as the menu starts or while an unlock pop-up is up, and waits for a lesson that is already running.
TEST_P(SeasonEndInTurnTest, ItWaitsForTheUnlocksAndTheLessonWaitsForIt) {
    ComeBackFrom(Weapon.chapter);
    // Read before the clock moves. The 60 added later carry it past the end of the season, also
    // after the cast has cut off a fraction.
    const auto left = static_cast<int>(Service<SeasonRegistry>().GetSeasonInfo().remainingSeasonTime);
    std::vector<std::string> seen;
    for (std::size_t step = 0; step < GetParam().order.size(); ++step) {
        if (step == static_cast<std::size_t>(GetParam().beforeStep)) {
            // The format string comes from the parameter and is not a compile-time constant, so
            // fmt has to be told to check it at run time.
            Play(fmt::format(fmt::runtime(GetParam().ending), left + 60));
        }
        Wait(1);
        // Everything that is up is joined into one name. Two things at once give, say,
        // "UnlocksSeasonComplete", which matches no entry of the order.
        std::string up;
        for (const std::string popUp : {"Unlocks", "SeasonComplete"}) {
            if (Sees(popUp)) up += popUp;
        }
        up += Running();
        seen.push_back(up);
        if (up == "Unlocks" || up == "SeasonComplete") {
            Tap(up + "//Continue");
        } else if (up == Weapon.overlay) {
            // Hiding ends the lesson at once and leaves the player in the menu, where the next
            // pop-up can come up.
            FindObject(up)->Get<GuidedTutorialController>().Hide();
        } else {
            // Nothing, or more than one thing, is up. There is no single one to close, and the
            // comparison below reports the difference.
            break;
        }
    }
    EXPECT_EQ(seen, GetParam().order);
    ExpectAFreeMenu();
}

}  // namespace
}  // namespace quenvald
