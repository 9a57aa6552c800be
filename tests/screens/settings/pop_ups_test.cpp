/*
 * Checks that a switch in the settings keeps its state over a restart, and that showing the
 * announcement and closing it leaves the player with its gifts.
 */
#include "framework/sound/sound_manager.h"
#include "platform/ui/toggle.h"
#include "screens/announcement/announcement_controller.h"
#include "support/menu_test.h"

namespace quenvald {
namespace {

using MenuPopUpsTest = MenuTest;

TEST_F(MenuPopUpsTest, ASwitchInTheSettingsOutlastsARestart) {
    StartAs(Player::New);
    Play(
        "tap SettingsButton\nwait 0.5\naudit\ntap SettingsPopUp//Music\ntap SettingsPopUp//Close\nexpect-no "
        "SettingsPopUp");
    Play("restart\nwait 1\ntap SettingsButton\nwait 0.5");
    // The manager holds the setting and the switch displays it, so both are asked. Sound must
    // still be on, which shows that the tap changed Music alone.
    EXPECT_FALSE(Service<SoundManager>().IsMusicEnabled());
    EXPECT_FALSE(FindObject("SettingsPopUp")->FindDescendant("Music")->Get<Toggle>().IsOn());
    EXPECT_TRUE(FindObject("SettingsPopUp")->FindDescendant("Sound")->Get<Toggle>().IsOn());
}

TEST_F(MenuPopUpsTest, TheAnnouncementGrantsItsGiftsOnlyWhenItIsShown) {
    StartAs(Player::New);
    EXPECT_EQ(Balance("soft"), 0);

    auto& announcement = *FindComponent<AnnouncementController>();
    announcement.Show();
    Play("wait 0.5\naudit\nexpect-text v1.0.0");
    EXPECT_EQ(announcement.container->ChildCount(), 3U);
    Play("tap Announcement//Continue\nexpect-no Announcement");
    EXPECT_EQ(Balance("soft"), 500);
    EXPECT_EQ(Balance("key"), 1);
}

}  // namespace
}  // namespace quenvald
