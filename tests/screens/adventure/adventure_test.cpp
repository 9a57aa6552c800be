/*
 * Drives the adventure tab of the main menu: its unlocking by hero level, the hero's climb from
 * floor to floor and the rewards listed for each floor. Progress lives in the wallet's profile, so
 * a floor can be completed there without fighting it. The map is then compared with that progress
 * after the menu has been loaded again.
 */
#include "framework/context/scene_names.h"
#include "platform/ui/rect_transform.h"
#include "progression/catalog/endless_floor_data.h"
#include "screens/adventure/adventure_controller.h"
#include "screens/adventure/adventure_map_controller.h"
#include "screens/main_menu/main_context.h"
#include "support/menu_test.h"

namespace quenvald {
namespace {

class AdventureTest : public MenuTest {
protected:
    // Floors count from 1, so with none completed the current floor is 1.
    static int CurrentFloor() { return Wallet().PlayerProfile().LastEndlessFloorCompleted() + 1; }

    // A floor without a node on the map gives false. Otherwise the hero has to be within 1 unit of
    // the node's target, so a hero still on the way counts as on neither floor.
    static bool HeroStandsOn(int floor) {
        const AdventureMapController& map = *FindComponent<AdventureMapController>();
        const SceneObject* node = map.Object().FindDescendant("Floor" + std::to_string(floor));
        return node && glm::distance(node->Get<LevelDetailsView>().heroTarget->Object().Position(),
                                     map.heroTransform->Object().Position()) < 1;
    }

    // Enters the floor for real, which costs a golden apple, but records the win directly. The 0.5
    // s after loading is short enough that a climb has not visibly begun.
    void PlayFloor(bool cleared) {
        Play("tap PlayFloor\nwait 0.2\nexpect-scene Endless");
        if (cleared) Wallet().CompleteEndlessFloor();
        LoadScene(SceneNames::MainMenu);
        Wait(0.5f);
    }
};

TEST_F(AdventureTest, ItOpensWithTheHerosLevelAndWelcomesOnce) {
    StartAs(Player::New);
    Open("AdventureTab");
    Play("expect-text Reach hero level 5");
    EXPECT_FALSE(CanTap("PlayFloor"));

    while (Wallet().GetSelectedHeroLevel() < 5)
        Wallet().LevelUpHero();
    // Leaves the tab and returns so that it is opened anew at level 5. After the welcome is closed
    // and the game restarted, a second welcome would cover PlayFloor.
    Open("CampaignTab", "AdventureTab");
    Play("expect-no Adventure/LockedOverlay\naudit\ntap AdventureWelcome//Continue\nrestart\nwait 1");
    Open("AdventureTab");
    EXPECT_TRUE(CanTap("PlayFloor"));
}

TEST_F(AdventureTest, TheHeroClimbsOnlyAfterAClearedFloorAndAlsoWhenTheTabIsLeft) {
    StartAs(Player::Middling, [] { SetBalance("goldenapples", 3); });
    Open("AdventureTab");
    const int floor = CurrentFloor();
    PlayFloor(false);
    Wait(3);
    EXPECT_TRUE(HeroStandsOn(floor));
    EXPECT_EQ(Balance("goldenapples"), 2);

    PlayFloor(true);
    EXPECT_TRUE(HeroStandsOn(floor));
    Wait(3);
    EXPECT_TRUE(HeroStandsOn(floor + 1));

    PlayFloor(true);
    // Switches tabs in the middle of the climb; the hero must still end up on the new floor.
    Open("CampaignTab", "AdventureTab");
    Wait(3);
    EXPECT_TRUE(HeroStandsOn(floor + 2));
}

TEST_F(AdventureTest, FloorsShowTheirRewardsAndRepeatTheLastPastTheTable) {
    StartAs(Player::New);
    const AdventureController& screen = *FindComponent<MainContext>()->adventureController;
    const std::vector<FloorDetails> first = screen.GetFloorDetails(0, 2);
    EXPECT_EQ(first[0].rewardCount, 300);
    EXPECT_EQ(first[1].rewardCount, 0);
    EXPECT_EQ(first[1].rewardIcon, Sprite("chests/common"));

    const auto rows = static_cast<int>(Catalog().endlessFloorProgressionData.list.size());
    // Indexes start at 0 and levels at 1. With 50 rows this asks for indexes 49 to 51, so last[2]
    // is level 52, two past the table, and shows the reward of row 49.
    const std::vector<FloorDetails> last = screen.GetFloorDetails(rows - 1, 3);
    EXPECT_EQ(last[2].level, rows + 2);
    EXPECT_EQ(last[2].rewardIcon, last[0].rewardIcon);
}

}  // namespace
}  // namespace quenvald
