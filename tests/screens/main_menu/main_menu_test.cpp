/*
 * Drives the main menu through scripted input and checks what the player can then see and tap:
 * pages and tabs, currency counters, notification badges and the resuming of an interrupted run. A
 * test starts the game as one of the stock players, may adjust balances or registries in the
 * callback that StartAs takes, plays script steps separated by line breaks, and compares the
 * scene, the wallet or the controllers with what is expected. The fixture adds nothing to
 * MenuTest, and StartAs has to come before whatever reads the menu.
 */
#include "framework/context/scene_names.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/gear/gear_registry.h"
#include "screens/main_menu/main_context.h"
#include "screens/navigation/menu_controller.h"
#include "screens/navigation/menu_navigator_controller.h"
#include "screens/navigation/nav_bar.h"
#include "screens/navigation/paged_menu_view_controller.h"
#include "support/menu_test.h"

namespace quenvald {
namespace {

using MainMenuTest = MenuTest;

TEST_F(MainMenuTest, EveryTabOfEveryPlayerPassesTheAudit) {
    const std::vector<std::pair<const char*, const char*>> tabs{{"ShopNav", ""},
                                                                {"EventsNav", "QuestsTab"},
                                                                {"EventsNav", "SeasonTab"},
                                                                {"TowerNav", "AdventureTab"},
                                                                {"TowerNav", "CampaignTab"},
                                                                {"HeroNav", "HeroTab"},
                                                                {"HeroNav", "RosterTab"},
                                                                {"GearNav", "EquipmentTab"},
                                                                {"GearNav", "TalentsTab"}};
    // Each player is started once and walks through the nine tabs in that one session, which makes
    // 27 audits. A tab therefore also has to pass after the ones before it have been open.
    for (const Player player : {Player::New, Player::Middling, Player::Maxed}) {
        StartAs(player);
        for (const auto& [page, tab] : tabs) {
            SCOPED_TRACE(testing::Message() << "player " << static_cast<int>(player) << ", " << page << " " << tab);
            Open(page, tab);
            Play("audit");
        }
    }
}

TEST_F(MainMenuTest, ItReopensWhereItWasLeftUntilTheGameIsQuit) {
    StartAs(Player::Middling);
    Play("expect CampaignTab\nexpect Counters/Energy");
    Open("GearNav", "TalentsTab");
    // This loads the scene while the game goes on, so the page and tab that were open last must be
    // found again. The restart further down is a new start of the game and lands on CampaignTab
    // instead.
    LoadScene(SceneNames::MainMenu);
    Play(
        "wait 0.1\nexpect-no Counters/Energy\nexpect GearNav//Caption\nexpect-no "
        "TowerNav//Caption");
    // A page's caption does not tell which of its tabs is open, so the view controller itself is
    // asked.
    EXPECT_TRUE(FindComponent<MainContext>()->gearMenuController->GetViewControllers().back()->IsShown());
    Play("restart\nwait 1\nexpect CampaignTab");
}

TEST_F(MainMenuTest, ASwipeMovesTheHighlightTheFocusAndTheCounters) {
    StartAs(Player::Middling);
    EXPECT_EQ(audio.Music().clip, AudioClip("music/menu"));
    const MainContext& menu = *FindComponent<MainContext>();
    std::string heard;
    // The three subscriptions append to one string, which checks their order as well as their
    // number: a second "page " or a tab focused before its page would change the text.
    menu.towerMenuController->OnUnfocused.Subscribe(*this, [&] { heard += "left "; });
    menu.heroMenuController->OnFocused.Subscribe(*this, [&] { heard += "page "; });
    menu.heroMenuController->GetViewControllers().front()->OnFocused.Subscribe(*this, [&] { heard += "tab"; });

    // From the tower's picture, which is a button.
    Play("drag 0.7 0.5 0.2 0.5\nwait 1\nexpect HeroTab\nexpect-no Counters/Energy");
    EXPECT_EQ(heard, "left page tab");
    const MenuNavigatorController& bar = *menu.menuNavigator;
    // The overlay must be centred on the fourth button, give or take one unit, and the loop below
    // requires that this button alone is selected.
    EXPECT_NEAR(bar.navBar->overlayTransform->WorldRect().Centre().x, bar.buttons[3]->center->WorldRect().Centre().x,
                1);
    for (const NavButton* button : bar.buttons) {
        EXPECT_EQ(button->IsSelected(), button == bar.buttons[3]);
    }

    Open("TowerNav", "AdventureTab");
    Play("expect Counters/Apples\nexpect-no Home\ntap Counters/Hard\nwait 1\nexpect ShopNav//Caption");
    EXPECT_EQ(menu.pagedMenuViewController->CurrentMenuController(), menu.shopMenuController);
}

TEST_F(MainMenuTest, ACountersPlusButtonLeavesNoPopUpOverTheShop) {
    for (const std::string opening :
         {"tap SettingsButton", "tap MilestonesButton", "tap Counters/Energy", "tap SeasonButton\nwait 1\ntap SkipTier",
          "tap SeasonButton\nwait 1\ntap Tier1/Premium/Card", "clock 1123200\nawait SeasonComplete//Continue"}) {
        // The Middling player starts with a full energy counter, and a full counter opens no
        // refill offer. At 5 the tap on Counters/Energy has something to open.
        StartAs(Player::Middling, [] { SetBalance("energy", 5); });
        Play(opening + "\nwait 0.5\ntap Counters/Hard\nwait 1");
        // The offer must react to a tap and not merely be visible, because a pop-up left over the
        // shop would still let it be seen.
        EXPECT_TRUE(CanTap("gems_450/Buy")) << opening;
    }

    // Back from the first tower, with or without its unlock pop-up still to be closed. Coins for the hero's next level
    // would make the first lesson due as soon as the pop-up closes.
    for (const bool isAnnounced : {false, true}) {
        StartAs(Player::New, [isAnnounced] {
            auto& chapters = Service<ChapterRegistry>();
            // The chapter is selected first because neither of the completing calls names one.
            chapters.SelectChapter(0);
            chapters.CompleteTutorial();
            chapters.CompleteChapter();
            if (isAnnounced) {
                chapters.FlagUnlockableElementsAsShown(*chapters.GetChapterAtIndex(0));
                Wallet().GrantCurrencies({{"soft", 5000}});
            }
        });
        // Awaiting the Continue button makes sure that the pop-up is up before the counter is
        // tapped. Without it the unannounced case could pass with nothing to clear away.
        Play(std::string(isAnnounced ? "expect-no Unlocks" : "await Unlocks//Continue") +
             "\ntap Counters/Hard\nwait 1\nexpect-no Unlocks\nexpect-no TutorialHand");
        EXPECT_TRUE(CanTap("gems_450/Buy")) << (isAnnounced ? "announced" : "not yet announced");
    }

    // The card that celebrates the ultimate, on the hero's screen.
    StartAs(Player::New, [] { SetBalance("soft", 500); });
    Open("HeroNav");
    Play("tap LevelUp\nwait 0.6\ntap LevelUp\nwait 0.6\nexpect UltimateCelebration\ntap Counters/Hard\nwait 1");
    EXPECT_FALSE(Sees("UltimateCelebration"));
    EXPECT_TRUE(CanTap("gems_450/Buy"));
}

TEST_F(MainMenuTest, BadgesFollowTheRegistriesAndWaitForTheirFeature) {
    StartAs(Player::New);
    // Joins the pages that show a notification, in a fixed order and each followed by a space. One
    // comparison thus covers the badges that must be there and those that must not, as in
    // "TowerNav HeroNav ".
    const auto badged = [&] {
        std::string names;
        for (const std::string name : {"ShopNav", "EventsNav", "TowerNav", "HeroNav", "GearNav"}) {
            if (Sees(name + "//Notification")) names += name + " ";
        }
        return names;
    };
    const auto expectAfterAMoment = [&](const char* names) {
        Wait(0.5f);
        EXPECT_EQ(badged(), names);
    };

    // A full basket of apples, a key and coins for a talent all lead to something that is still locked.
    Wallet().GrantCurrencies({{"key", 5}, {"soft", 100000}, {"hero_tokens", 100}});
    expectAfterAMoment("HeroNav ");
    Wallet().SetHasUnlockedAdventure(true);
    expectAfterAMoment("TowerNav HeroNav ");
    // One apple less and the basket is no longer full, so the tower loses its badge. Moving the
    // clock on by 1801 further down brings it back.
    Wallet().Consume("goldenapples", 1);
    Service<GearRegistry>().AddGear(*Catalog().GetGearById("cloak_armor_1"), 1);
    expectAfterAMoment("HeroNav GearNav ");
    Service<ChapterRegistry>().CompleteChapter();
    expectAfterAMoment("ShopNav HeroNav GearNav ");
    Play("clock 1801");
    expectAfterAMoment("ShopNav TowerNav HeroNav GearNav ");
}

TEST_F(MainMenuTest, AnInterruptedRunIsResumedWithoutPayingAgain) {
    StartAs(Player::Middling);
    Play("tap Play\nwait 0.5\nexpect-scene Campaign");
    Quit();
    PlayerSave_0_5 save = Saved();
    save.gameSession.isActive = true;
    save.gameSession.hp = save.gameSession.maxHp = 100;
    // The save is exchanged between Quit and Start, while the game is not running. The test stops
    // if that fails, since a start from the old save would say nothing about resuming.
    ASSERT_FALSE(DataFolder(files).Replace("save.json", WriteSaveText(save)));

    Start();
    Play("wait 1\nexpect-scene Campaign");
    // This is the balance after a single payment, made by the tap on Play before the quit.
    EXPECT_EQ(Balance("energy"), 37);
}

}  // namespace
}  // namespace quenvald
