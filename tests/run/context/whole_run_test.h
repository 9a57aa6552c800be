#pragma once

#include <map>

#include "framework/ads/ad_button.h"
#include "framework/events/event_dispatcher.h"
#include "platform/kit/ad_placeholder.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "progression/events/progression_events.h"
#include "run/hud/pause_button_controller.h"
#include "run/screens/pause/pause_menu_controller.h"
#include "run/screens/revive/pay_to_revive_controller.h"
#include "run/screens/run_end/chapter_complete_controller.h"
#include "run/screens/run_end/game_over_controller.h"
#include "support/fight_test.h"

namespace quenvald {

// Walks through whole runs. Every screen is answered with the finger; only the fighting is cut short.
class WholeRunTest : public FightTest, public Trackable {
protected:
    using Amounts = std::map<std::string, int>;

    // Gives the screen time to come in.
    void TapButton(const Button* button) {
        const Handle<SceneObject> target = button->Object();
        Wait(0.6f);
        for (int frame = 0; !Tap(*target); ++frame) {
            if (frame > 300) throw PlayError("cannot tap " + target->Path());
            Step();
        }
        Step(2);
    }

    void Swipe() {
        Drag({0.4f, 0.3f}, {0.6f, 0.3f});
        if (!TheHero().playEnabled) throw PlayError("the swipe started nothing");
    }

    void WatchAd() { Wait(kit::AdPlaceholder::Duration + 0.5f); }

    // Kills every enemy as it appears, until the spawner has no more. Ability balls are left alone.
    void ClearArena() {
        bool isCleared = false;
        Component& listener = Context().Object().Add<Component>();
        Context().spawner->OnComplete.Subscribe(listener, [&] { isCleared = true; });
        // NOLINTNEXTLINE(clang-diagnostic-for-loop-analysis): the spawner sets it from inside Step()
        for (int frame = 0; !isCleared; ++frame) {
            if (frame > 60 * 300) throw PlayError("the stage never ends");
            for (Agent* agent : std::vector(Agents().agents.Items())) {
                if (!agent->agentData->isAbilityAgent) agent->DecrementHp(agent->hp, false);
            }
            Step();
        }
        listener.RemoveComponent();
        Step();
    }

    // And waits for the screen that follows.
    void Die() {
        Press({0.5f, 0.3f});
        Release();
        for (int frame = 0; !TheHero().IsDown(); ++frame) {
            if (frame > 600) throw PlayError("the hero will not die");
            TheHero().Hit(1e6f);
            Step();
        }
        Wait(1.1f);
    }

    void GoHome() {
        TapButton(Context().pauseButtonController->pauseButton);
        TapButton(Context().pauseMenuController->homeButton);
    }

    // Another window takes the focus for 20 s in the midst of a fight. Nothing moves meanwhile, and the player comes
    // back to the pause menu, from which the fight goes on.
    void LookAwayInTheMidstOfAFight() {
        Wait(3);
        ASSERT_FALSE(Agents().agents.Items().empty());
        const int hp = Stats().hp;
        const std::vector<Vec3> places = EnemyPlaces();
        Play("focus off\nwait 20\nfocus on\nwait 1");
        EXPECT_EQ(Stats().hp, hp);
        EXPECT_EQ(EnemyPlaces(), places);
        EXPECT_TRUE(Context().pauseMenuController->IsShown());

        TapButton(Context().pauseMenuController->playButton);
        EXPECT_TRUE(TheHero().playEnabled);
        Wait(1);
        EXPECT_NE(EnemyPlaces(), places);
    }

    // Looks away for 20 s where there is no fight to stop: nothing opens, and the clock is left as it was.
    void LookAwayFrom(const Component& screen) {
        const float scale = Time::Scale();
        Play("focus off\nwait 20\nfocus on\nwait 1");
        EXPECT_TRUE(screen.Object().IsActiveInHierarchy()) << screen.Object().name;
        EXPECT_FALSE(Context().pauseMenuController->IsShown()) << screen.Object().name;
        EXPECT_EQ(Time::Scale(), scale) << screen.Object().name;
    }

    static std::vector<Vec3> EnemyPlaces() {
        std::vector<Vec3> places;
        for (const Agent* agent : Agents().agents.Items()) {
            places.push_back(agent->Object().Position());
        }
        return places;
    }

    static int Balance(const std::string& currency) {
        return Service<PlayerRegistry>().PlayerProfile().GetCurrency(currency);
    }

    // Every currency and piece of gear that the player has.
    static Amounts Belongings() {
        Amounts amounts;
        for (const CurrencyProfile& currency : Service<PlayerRegistry>().PlayerProfile().Currencies()) {
            if (currency.quantity > 0) amounts[currency.id] = currency.quantity;
        }
        for (IGearProfile* gear : Service<GearRegistry>().GearProfiles()) {
            amounts[gear->id] = gear->count;
        }
        return amounts;
    }

    // What the player should have after leaving the run now.
    static Amounts BelongingsWithTheBank(int coinFactor = 1) {
        Amounts amounts = Belongings();
        if (Stats().softCurrency > 0) amounts["soft"] += Stats().softCurrency * coinFactor;
        for (const RewardInfo& reward : Stats().rewards) {
            amounts[reward.rewardId] += reward.quantity;
        }
        return amounts;
    }

    // Collects the events of one kind until the game quits.
    template <class Event>
    std::shared_ptr<std::vector<Event>> Listen() {
        auto heard = std::make_shared<std::vector<Event>>();
        Service<EventDispatcher>().Add<Event>(*this, [heard](const Event& event) { heard->push_back(event); });
        return heard;
    }

    static bool IsInMenu() { return TheWorld().SceneName() == SceneNames::MainMenu; }

    // Closes the game as a player does, or as the system does to one that has lost the focus, and starts it again.
    void Reopen(bool killed = false) {
        killed ? Play("focus off") : Quit();
        Start();
        Wait(1);
    }
};

}  // namespace quenvald
