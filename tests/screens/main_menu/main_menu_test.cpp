#include "framework/context/scene_names.h"
#include "screens/main_menu/main_context.h"
#include "screens/navigation/menu_controller.h"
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
    LoadScene(SceneNames::MainMenu);
    Play(
        "wait 0.1\nexpect-no Counters/Energy\nexpect GearNav//Caption\nexpect-no "
        "TowerNav//Caption");
    EXPECT_TRUE(FindComponent<MainContext>()->gearMenuController->GetViewControllers().back()->IsShown());
    Play("restart\nwait 1\nexpect CampaignTab");
}

}  // namespace
}  // namespace quenvald
