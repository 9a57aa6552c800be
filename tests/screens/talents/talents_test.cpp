/*
 * Checks talent rolls from the tap on the button to the grant: the result stays hidden while the
 * roulette runs, and price, grant and event come once each even if it is interrupted. The screen
 * tests play on the talents tab, while the weights of the tiers and the draw are tested by calling
 * their functions directly. The number of rolls and the current price are read from the live
 * services, so a test has to note them before it rolls.
 */
#include <limits>

#include "framework/context/scene_names.h"
#include "framework/events/event_dispatcher.h"
#include "progression/catalog/game_data.h"
#include "progression/catalog/unlock_data.h"
#include "progression/events/progression_events.h"
#include "progression/talents/talent_registry.h"
#include "screens/talents/talent_controller.h"
#include "screens/talents/talent_draw.h"
#include "support/menu_test.h"

namespace quenvald {
namespace {

class TalentsTest : public MenuTest {
protected:
    static TalentRegistry& Talents() { return Service<TalentRegistry>(); }
    static int Rolls() { return Wallet().PlayerProfile().TalentUpgradeCount(); }
    static int Price() { return Talents().GetCurrentTalentProgression()->cost; }

    void OpenTalents(Player player) {
        StartAs(player);
        Open("GearNav", "TalentsTab");
    }
};

TEST_F(TalentsTest, TheFirstRollGivesTheExtraShotAndKeepsItSecretUntilTheRouletteEnds) {
    OpenTalents(Player::New);
    Play("expect-text Clear Tower 2");
    EXPECT_FALSE(CanTap("RollTalent"));

    // Without the required chapter the tab opens for a new player. The balance is set to exactly
    // one price, hence the 0 expected at the end.
    Redesign(Catalog().unlockData).talentUnlockRequirement.unlockedAfterChapter = nullptr;
    SetBalance("soft", Price());
    Play("tap TalentsTab\nwait 0.5\ntap RollTalent\nwait 0.3\ntap talent_extra_bullet\nwait 0.3");
    Play("expect talent_extra_bullet//Lock\nexpect-text Adds a shot\nexpect-text Upgrades: 0");
    // A swipe, two tabs and the button are tried while the roulette runs. The talent's text must
    // still be there afterwards, so none of them may have led away.
    Play("drag 0.2 0.5 0.9 0.5\ntap TowerNav\ntap EquipmentTab\ntap RollTalent");

    Play("wait 1.2\nexpect-no talent_extra_bullet//Lock\nexpect-text Shots per volley +1\nexpect-text Upgrades: 1");
    EXPECT_EQ(Balance("soft"), 0);
    Play("audit\ntap TalentDetails\nexpect-no TalentDetails\ntap EquipmentTab\nexpect-no RollTalent");
}

TEST_F(TalentsTest, APaidRollIsGrantedOnceWhateverCutsTheRouletteShort) {
    const std::vector<std::pair<const char*, std::function<void()>>> interruptions{
        {"quit", [this] { Play("restart"); }},
        {"crash after a save", [this] { Play("focus off\ncrash\nfocus on"); }},
        {"scene load", [] { LoadScene(SceneNames::MainMenu); }},
        {"hidden tab", [] { FindComponent<TalentController>()->Hide(); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        OpenTalents(Player::Middling);
        const int rolls = Rolls();
        // The price belongs to the coming roll, so the expected balance is worked out before the
        // tap.
        const int change = Balance("soft") - Price();
        Play("tap RollTalent\nwait 0.5");
        interrupt();
        Wait(3);
        EXPECT_EQ(Rolls(), rolls + 1);
        EXPECT_EQ(Balance("soft"), change);
        // Reaching the hero's page shows that the cut-off roulette has not left the menu locked.
        Open("HeroNav");
        EXPECT_TRUE(Sees("LevelUp"));
    }
}

TEST_F(TalentsTest, ARollIsReportedOnceWithItsOwnPrice) {
    OpenTalents(Player::Middling);
    std::vector<TalentRolledEvent> events;
    Service<EventDispatcher>().Add<TalentRolledEvent>(
        *this, [&events](const TalentRolledEvent& event) { events.push_back(event); });
    const int price = Price();
    Play("tap RollTalent\nwait 0.5");
    // A gem is spent while the roulette runs. The event must still carry one cost, the price noted
    // before the roll.
    Wallet().TryConsume("hard", 1);
    Wait(3);
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(events[0].costResult.CostInfos().size(), 1u);
    EXPECT_EQ(events[0].costResult.CostInfos()[0].quantity, price);
}

TEST_F(TalentsTest, AnOverdueTierDoublesItsWeightUntilThatSaturates) {
    StartAs(Player::New);
    // Pairs of rolls made and the weight expected for tier 2, which starts at 3. It is doubled
    // once after 9 rolls, giving 6, twice after 10, giving 12, and twelve times after 19. After 55
    // it stays at the largest int instead of overflowing.
    const std::vector<std::pair<int, int>> weightAfterRolls{
        {8, 3}, {9, 6}, {10, 12}, {18, 3 << 10}, {19, 3 << 12}, {55, std::numeric_limits<int>::max()}};
    for (const auto& [rolls, weight] : weightAfterRolls) {
        // Rolls are only ever added here, so the rows above have to be in ascending order.
        while (Rolls() < rolls)
            Talents().LevelUpTalent(*Catalog().gameData.maxHpTalent);
        std::vector<TalentTierProba> tiers{{1, 5, 1}, {2, 3, 10}, {3, 7, 0}};
        AdjustTierWeights(tiers, Talents());
        EXPECT_EQ((std::vector{tiers[0].weight, tiers[1].weight, tiers[2].weight}), (std::vector{5, weight, 7}));
    }

    // Both higher tiers are saturated by now, and one of them has nothing to give.
    for (const TalentData* talent : Catalog().talents) {
        if (talent->tier == 2) Redesign(*talent).tier = 1;
    }
    for (int draw = 0; draw < 20; ++draw) {
        // Two weights of the largest int would overflow an int if added. Tier 2 is empty by now,
        // so its weight must not count and the draw has to fall on tier 3.
        EXPECT_EQ(PickRandomTalentByTierProbabilities(Catalog(), Talents()).tier, 3);
    }
}

TEST_F(TalentsTest, TheLastRollTakesTheButtonAway) {
    StartAs(Player::Middling, [] {
        // Stops with exactly one roll left. The price is read after the loop because it is that of
        // the last roll.
        while (Rolls() + 1 < std::ssize(Catalog().talentProgressionData.list)) {
            Talents().LevelUpTalent(*Catalog().gameData.maxHpTalent);
        }
        SetBalance("soft", Price());
    });
    Open("GearNav", "TalentsTab");
    Play("tap RollTalent\nwait 2\nexpect-no RollTalent\nexpect TalentsMastered");
}

}  // namespace
}  // namespace quenvald
