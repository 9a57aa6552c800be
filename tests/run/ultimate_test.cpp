/*
 * Plays fights in which the hero's ultimate charges, becomes ready and is fired, and checks the
 * button, the time scale and the damage dealt. A newcomer's first ready sets Time::Scale to 0
 * until the button is tapped, and the middle tests try to break that stop with a pause, a loss of
 * focus and a death. The last one spawns the phoenix directly and counts its blows.
 */
#include "framework/events/event_dispatcher.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "run/abilities/elemental_abilities.h"
#include "run/enemies/debuffs/debuffs.h"
#include "run/ultimate/phoenix_ultimate_data.h"
#include "run/ultimate/ultimate_button_view.h"
#include "run/ultimate/ultimate_phoenix.h"
#include "support/fight_test.h"

namespace quenvald {
namespace {

class Ultimate : public FightTest, public Trackable {
protected:
    // The fight has to be running before the tutorial flag is cleared; level 3 is the one at which
    // the ultimate is unlocked.
    void StartAsNewcomer() {
        StartFight({.heroLevel = 3});
        Service<PlayerRegistry>().SetHasDonePlayerTutorial(false);
    }

    // Waits 0.1 s longer than the charge takes, so that the ready state has been reached when this
    // returns.
    void Charge() {
        Steer(100);
        Release();
        Wait(TheHero().ultimateData->chargeDuration + 0.1f);
    }

    static float Fill() { return FindComponent<UltimateButtonView>()->fillImage->fillAmount; }
};

TEST_F(Ultimate, StaysHiddenBelowTheHeroLevelThatUnlocksIt) {
    StartFight({.heroLevel = 2});
    EXPECT_FALSE(Sees("Ultimate/Charge"));
}

TEST_F(Ultimate, OnlyTheFirstReadyStopsTheFightUntilTheTap) {
    StartAsNewcomer();
    std::string reported;
    Service<EventDispatcher>().Add<UltimateActivatedEvent>(
        *this, [&reported](const UltimateActivatedEvent& event) { reported += event.ultimateName; });
    EXPECT_FALSE(CanTap("UltimateButton"));

    Charge();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Fill(), 1);
    EXPECT_TRUE(Sees("UltimateTutorial/Hand"));
    Play("audit");

    // The pause menu stops time as well. Resuming must lift only its own stop and leave the scale
    // at 0, as the tutorial still waits for its tap.
    Tap("PauseButton");
    Wait(1);
    EXPECT_FALSE(CanTap("UltimateButton"));
    Tap("Resume");
    Wait(1);
    EXPECT_EQ(Time::Scale(), 0);

    Tap("UltimateButton");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Fill(), 0);
    EXPECT_EQ(reported, "phoenix_1");
    EXPECT_FALSE(Sees("UltimateTutorial/Hand"));
    Wait(5);
    EXPECT_LT(TheHero().Object().Position().x, 180) << "the tap dragged the hero to the button";
    EXPECT_FALSE(FindComponent<UltimatePhoenix>());

    // The second charge makes the button ready without stopping the fight.
    Charge();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(CanTap("UltimateButton"));
}

TEST_F(Ultimate, TheFirstReadyStillWaitsForItsTapWhenThePlayerComesBack) {
    StartAsNewcomer();
    Charge();
    ASSERT_EQ(Time::Scale(), 0);
    // Coming back to the game brings up the pause menu, hence the tap on Resume before the stop is
    // checked.
    Play("focus off\nwait 20\nfocus on\nwait 1\ntap Resume\nwait 1");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Sees("UltimateTutorial/Hand"));
    Tap("UltimateButton");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Ultimate, TheFirstReadyWaitsForAHeroWhoDiesInThatFrame) {
    StartAsNewcomer();
    // Kills the hero inside the ready callback, before the tutorial can stop the fight. The dodge
    // chance is zeroed so that the hit cannot miss.
    TheHero().OnUltimateReady.Subscribe(*this, [] {
        Stats().dodgeChance = 0;
        TheHero().Hit(1e6f);
    });
    Charge();
    ASSERT_TRUE(TheHero().IsDown());
    EXPECT_EQ(Time::Scale(), 1);
    Tap("UltimateButton");
    EXPECT_EQ(TheHero().CurrentUltimateState(), Hero::UltimateState::Ready);

    // Once the hero is up again, the tutorial that was held back starts within a frame. Leaving
    // the game then has to restore the scale, or the next scene would start frozen.
    TheHero().AddHp(100);
    TheHero().playEnabled = true;
    Step();
    EXPECT_EQ(Time::Scale(), 0);
    Context().ExitGame();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Ultimate, ThePhoenixStrikesEachLifeOnceAndLeavesItBurning) {
    StartFight({.heroLevel = 3});
    const auto& data = Record<PhoenixUltimateData>("phoenix_1");
    const int blow = RoundToInt(data.damagePerTickMultiplier * static_cast<float>(Stats().attackPower));
    // Counts only critical hits of exactly the phoenix's damage, which keeps other damage to the
    // bats out of the tally.
    int blows = 0;
    Agents().OnAgentDamage.Subscribe(
        *this, [&](Agent&, int damage, bool isCritical) { blows += isCritical && damage == blow; });
    const auto dummy = [this](int hp, Vec2 place) -> Agent& {
        Agent& agent = Spawn("bat", hp, place);
        agent.motionEnabled = false;
        return agent;
    };
    Agent& tough = dummy(100'000, {100, 100});
    const Agent* frail = &dummy(1, {260, 100});

    data.SpawnUltimate(TheHero());
    Wait(1.5f);
    ASSERT_EQ(blows, 2);
    EXPECT_TRUE(tough.Object().Get<FlameDebuff>().IsActive());

    // Both bats now stand further along at y = 480. The tough one is still in the life that was
    // struck, while the frail one died and returns from the pool at the same address as a new
    // life. Only the latter may be hit, so 2 blows become 3; remembering victims by address alone
    // would miss it.
    tough.Object().SetPosition({100, 480, 0});
    ASSERT_EQ(&dummy(100'000, {260, 480}), frail) << "it should come from the pool";
    Wait(2);
    EXPECT_EQ(blows, 3);
}

}  // namespace
}  // namespace quenvald
