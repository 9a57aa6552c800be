/*
 * Starts the whole game under test and checks what a player meets first: the scene that follows
 * Boot, the anti-aliasing left after a scene load, and the pop-ups that report trouble with ads or
 * the save. The tests drive the game with Start, Wait, Quit and short scripts given to Play, then
 * read the result from the world and its services. What one start leaves in the files is found by
 * the next start in the same test, and several tests rely on that.
 */
#include "framework/ads/game_ads_manager.h"
#include "framework/context/service_locator.h"
#include "platform/app/application.h"
#include "platform/graphics/graphics.h"
#include "platform/storage/data_folder.h"
#include "progression/wallet/player_registry.h"
#include "support/game_test.h"
#include "support/log_watch.h"

namespace quenvald {
namespace {

using StartUpTest = GameTest;

// Looks the registry up afresh at each call, so no pointer is held across a script's restart. The
// lookups are not checked, so the game must be running.
int Balance(const std::string& currency) {
    return FindComponent<ServiceLocator>()->Resolve<PlayerRegistry>()->PlayerProfile().GetCurrency(currency);
}

TEST_F(StartUpTest, TheSystemCanvasOutlastsTheBootScene) {
    Start();
    EXPECT_EQ(TheWorld().SceneName(), "Boot");
    // Taken while Boot is still the scene, so the later check is about this very canvas and not
    // another of the same name.
    const Handle<SceneObject> canvas = FindObject("SystemCanvas");
    Wait(1);
    EXPECT_NE(TheWorld().SceneName(), "Boot");
    EXPECT_TRUE(canvas);

    // With no ads to be had, the request ends in a pop-up, which shows that the canvas still works
    // after the scene change.
    sdkConditions.adsAvailable = false;
    FindComponent<ServiceLocator>()->Resolve<GameAdsManager>()->ShowRewarded({}, "FreeRevive");
    Play("wait 1\nexpect ErrorPopUp\naudit\ntap ErrorPopUp//Close\nexpect-no ErrorPopUp");
}

TEST_F(StartUpTest, ANewPlayerGoesStraightIntoTheCampaignAndAReturningOneToTheMenu) {
    // One test holds both rounds because the first start leaves behind what makes the second
    // player a returning one.
    for (const char* scene : {"Campaign", "MainMenu"}) {
        Start();
        Wait(1);
        EXPECT_EQ(TheWorld().SceneName(), scene);
        Quit();
    }
}

TEST_F(StartUpTest, TheTwoLowestGraphicsTiersLoseAntiAliasingAtEverySceneLoad) {
    for (const auto& [tier, samples] : {std::pair{GraphicsTier::Low, 0},
                                        {GraphicsTier::Medium, 0},
                                        {GraphicsTier::High, DefaultAntiAliasingSamples}}) {
        Start();
        App().graphics->tier = tier;
        // Set again in each round while Boot is still up, so that a 0 afterwards can only come
        // from the scene load.
        App().graphics->antiAliasingSamples = DefaultAntiAliasingSamples;
        Wait(1);
        EXPECT_NE(TheWorld().SceneName(), "Boot");
        EXPECT_EQ(App().graphics->antiAliasingSamples, samples) << static_cast<int>(tier);
        Quit();
    }
}

TEST_F(StartUpTest, APlayerWhoseSaveIsDamagedIsToldSo) {
    Start();
    Quit();
    // Replace gives something that is false on success. The text breaks off after the colon, so it
    // is not valid JSON.
    ASSERT_FALSE(DataFolder(files).Replace("save.json", "{\"playerLevel\":"));

    const LogWatch log;
    Start();
    Play("wait 1\nexpect-text Save Damaged\naudit");
    // The damaged text is kept under another name: the brace, two quotes, eleven letters and the
    // colon make 15 bytes.
    EXPECT_EQ(DataFolder(files).Size("save.json.aside-1"), 15U);
}

// The game plays on while the save cannot be written, but the player must know that a quit would lose what they do.
TEST_F(StartUpTest, APlayerWhoseProgressCannotBeSavedIsToldOnceWhileItLasts) {
    Start();
    Play("player middling\nwait 1");
    const int coins = Balance("soft");

    const LogWatch log;
    files.readOnly = true;
    Play("cheat MaxCurrency\nwait 61\nexpect-text Cannot Save\naudit\ntap ErrorPopUp//Close");
    // The folder is still read-only. Neither a longer wait nor losing focus may bring the closed
    // pop-up back, and the log must hold a single error for the whole spell.
    Play("wait 70\nfocus off\nwait 1\nfocus on\nwait 1\nexpect-no ErrorPopUp");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    files.readOnly = false;
    // Once the folder can be written again, the coins from the cheat must reach the file, since
    // the restart reads the balance back from there.
    Play("wait 6\nexpect-no ErrorPopUp\nrestart\nwait 1\nexpect-no ErrorPopUp");
    EXPECT_GT(Balance("soft"), coins);

    // A damaged save in a folder that cannot be written: both are told, one after the other.
    Quit();
    ASSERT_FALSE(DataFolder(files).Replace("save.json", "{\"playerLevel\":"));
    files.readOnly = true;
    Start();
    Play("wait 1\nexpect-text Save Damaged\ntap ErrorPopUp//Close\nwait 0.5\nexpect-text Cannot Save");
    files.readOnly = false;
}

}  // namespace
}  // namespace quenvald
