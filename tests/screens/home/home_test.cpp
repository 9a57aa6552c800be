/*
 * Checks the home screen, where the player leafs through towers, picks a difficulty and starts a
 * climb. Scripts do the tapping; the chapter registry, the profile and the energy balance show
 * what was chosen and charged. Towers are numbered from 1 on screen but from 0 in code, so index 2
 * is Tower 3.
 */
#include "platform/text/label.h"
#include "progression/catalog/chapter_data.h"
#include "progression/chapters/chapter_registry.h"
#include "screens/home/home_controller.h"
#include "support/menu_test.h"

namespace quenvald {
namespace {

class HomeTest : public MenuTest {
protected:
    // Takes the last label inside the Play button. The text includes its colour markup, so it
    // changes when the price becomes affordable even if the number does not.
    static std::string Price() {
        return FindObject("Home")->FindDescendant("Play")->FindAllInChildren<Label>().back()->Text();
    }
};

TEST_F(HomeTest, ANewPlayerCanLookAtLockedTowersButNotPlayThem) {
    StartAs(Player::New);
    // The tooltip lives only as long as the button is held, so it is read between hold and
    // release. An open difficulty has nothing to explain and shows none.
    Play(R"(expect-text Meadow Watch
            expect-text Top stage 0/8
            expect-no PreviousTower
            expect-no QuestsButton
            expect-no TowerLock
            hold Difficulties/Medium
            expect-text Clear Tower 2 to unlock
            audit
            release
            expect-no Tooltip
            hold Difficulties/Easy
            expect-no Tooltip
            release
            tap NextTower
            wait 0.5
            expect-text Mossy Belfry
            expect TowerLock
            expect-no Play
            audit
            tap PreviousTower
            tap Play
            wait 0.1
            expect-scene Campaign)");
    EXPECT_EQ(Balance("energy"), 37);
}

TEST_F(HomeTest, ItOpensOnTheTowerInProgressOrTheOneBeingReplayed) {
    // Index 4 is Tower 5, one past the tower in progress, and the screen opens on Tower 4 instead.
    // Index 1, a tower already beaten, is kept.
    StartAs(Player::Middling, [] { Service<ChapterRegistry>().SelectChapter(4); });
    Play(
        "expect-text Tower 4\nexpect-text Top stage 4/15\nhold Difficulties/Hard\nexpect-text previous "
        "difficulty\nrelease");

    StartAs(Player::Middling, [] { Service<ChapterRegistry>().SelectChapter(1); });
    Play("expect-text Mossy Belfry");

    StartAs(Player::Maxed);
    Play("expect-text Tower 6\nexpect-no NextTower\nexpect-text All rewards claimed\nexpect Hard//Star");
}

TEST_F(HomeTest, ABeatenTowerOpensItsNextDifficultyWhichIsRememberedAndCharged) {
    StartAs(Player::Middling);
    // Looking at Medium clears its notification. The restart shows that the chosen difficulty is
    // saved, since Play then starts the climb without it being picked again.
    Play(R"(tap PreviousTower
            wait 0.5
            expect-text Top stage 12/12
            expect Easy//Star
            expect Medium/Notification
            expect Hard//Lock
            tap Difficulties/Medium
            wait 0.5
            expect-no Medium/Notification
            expect-text Top stage 0/12
            restart
            wait 1
            tap PreviousTower
            tap Play
            wait 0.1
            expect-scene Campaign)");
    EXPECT_EQ(Balance("energy"), 36);
    EXPECT_EQ(Wallet().PlayerProfile().LastChapterIndex(), 2);
}

TEST_F(HomeTest, WithTooLittleEnergyTheTowerIsSelectedButNotStarted) {
    StartAs(Player::Middling, [] { SetBalance("energy", 2); });
    const std::string unaffordable = Price();
    // Play is tapped with 2 energy, which is too little: the tower is stored as the last one
    // chosen, but no climb starts and no energy is taken.
    Play("tap PreviousTower\ntap Play\nwait 0.5\nexpect NotEnoughCurrency\ntap NotEnoughCurrency//Close\nwait 0.5");
    Play("expect-scene MainMenu");
    EXPECT_EQ(Wallet().PlayerProfile().LastChapterIndex(), 2);
    EXPECT_EQ(Balance("energy"), 2);

    // Lets 200 s of refill pass with the screen open; the price has to redraw by itself.
    Play("clock 200\nwait 0.5");
    EXPECT_NE(Price(), unaffordable) << "the price stays red after the clock has refilled enough";
}

TEST_F(HomeTest, ATowerWithFewerDifficultiesThanButtonsShowsNone) {
    StartAs(Player::Middling);
    // Index 4 is the tower behind NextTower. Its single difficulty cannot fill the three buttons,
    // so the whole row is hidden, and going back has to bring it out again.
    Redesign(*Catalog().chapters[4]).difficulties.resize(1);
    Play("tap NextTower\nexpect-no Difficulties/Easy\ntap PreviousTower\nexpect Difficulties/Easy");
}

TEST_F(HomeTest, ItsShortcutsLeadToTheQuestsAndTheMilestones) {
    StartAs(Player::Maxed);
    Play("tap QuestsButton\nwait 1\nexpect QuestsTab");

    for (const char* button : {"MilestonesButton", "TowerPicture"}) {
        StartAs(Player::Maxed);
        // Begins at -1, which no difficulty uses, so a button that raises no event cannot pass.
        // Medium is index 1.
        int difficulty = -1;
        FindComponent<HomeController>()->OnMilestones.Subscribe(*this, [&](int asked) { difficulty = asked; });
        Tap("Difficulties/Medium");
        Tap(button);
        EXPECT_EQ(difficulty, 1) << button;
    }
}

}  // namespace
}  // namespace quenvald
