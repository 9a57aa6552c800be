/*
 * Plays the game with random gestures and, about once in forty of them, adds trouble from outside:
 * clocks that jump, services that fail, a run played by the bot, or a restart. MonkeyOrdeal
 * returns the loop that does this. In each round the onlooker counts where the monkey is, the
 * monkey makes its gesture, and CauseMishap may then draw one mishap by weight. The chances drawn
 * here come from the trial's whim, and the tallies go to the trial's counts.
 */
#include <fmt/core.h>

#include "endure/ordeals.h"
#include "framework/context/scene_names.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/game_events.h"
#include "playtest/bot/bot.h"
#include "playtest/game_service.h"
#include "playtest/monkey.h"

namespace quenvald {
namespace {

constexpr int GesturesPerMishap = 40;
constexpr int GesturesPerDrawing = 25;
constexpr float SecondsOfAdvertisement = 6;

// Counts what the monkey gets up to, to show that it does not idle in one corner.
class Onlooker final : public Trackable {
public:
    explicit Onlooker(Trial& trial) : _trial(trial) {}

    void Look() {
        const std::string& scene = TheWorld().SceneName();
        _trial.Count("gestures");
        _trial.Count("gestures in " + scene);
        if (scene != _scene) _trial.Count("visits to " + scene);
        _scene = scene;
        // Listening waits until the boot scene is left, and starts again whenever a look finds the
        // handle empty.
        if (!_services && scene != SceneNames::Boot) Listen();
    }

private:
    void Listen() {
        _services = FindComponent<ServiceLocator>();
        CountEvent<PurchaseCompleteEvent>("purchases");
        CountEvent<PurchaseFailedEvent>("purchases failed or cancelled");
        CountEvent<PlayerDiedEvent>("deaths");
        CountEvent<UltimateActivatedEvent>("ultimates");
        CountEvent<MilestoneRewardClaimedEvent>("milestones claimed");
        CountEvent<DailyQuestRewardClaimedEvent>("quest chests claimed");
        CountEvent<SeasonRewardClaimedEvent>("season rewards claimed");
        Service<EventDispatcher>().Add<AdEvent>(*this, [this](const AdEvent& ad) {
            if (ad.state == AdEvent::AdState::Completed) _trial.Count("advertisements watched");
        });
        Service<EventDispatcher>().Add<MenuOpenedEvent>(
            *this, [this](const MenuOpenedEvent& menu) { _trial.Count("menus opened: " + menu.menuName); });
    }

    template <class Event>
    void CountEvent(const char* what) {
        // The lambda keeps the bare pointer, so callers must pass text that outlives the
        // subscription, as a string literal does.
        Service<EventDispatcher>().Add<Event>(*this, [this, what](const Event&) { _trial.Count(what); });
    }

    Trial& _trial;
    Handle<ServiceLocator> _services;
    std::string _scene;
};

// From a minute to two months, so that refills, days and seasons all roll over.
TimeSpan AnyWhile(RandomGenerator& whim) {
    // Doubling gives short and long spans the same chance: a draw of 0 is 60 seconds, one of 10 is
    // 61440, about 17 hours.
    return TimeSpan::FromSeconds(60 << whim.Range(0, 17));
}

void UpsetServices(Trial& trial) {
    // Each call draws anew, so one service can fail while the others work, and a later upset may
    // restore what an earlier one broke.
    const auto fails = [&] { return trial.whim.Value() < 0.25f; };
    trial.http.online = !fails();
    trial.sdkConditions.adsAvailable = !fails();
    trial.sdkConditions.storeInitializes = !fails();
    trial.sdkConditions.purchaseFailure = fails() ? std::optional<std::string>("StoreOffline") : std::nullopt;
    if (!trial.http.online) trial.Count("network losses");
}

// The menu has so many buttons that the one to play would seldom have its turn.
void HeadForARun(Trial& trial) {
    const char* tab = trial.whim.Value() < 0.6f ? "CampaignTab" : "AdventureTab";
    for (const char* step : {"Close", "TowerNav", tab, "Play", "PlayFloor"}) {
        // A step that cannot be tapped is passed over, so the list works from whichever screen the
        // monkey has reached.
        if (!trial.CanTap(step)) continue;
        trial.Tap(step);
        trial.Wait(0.5f);
    }
}

// By itself the monkey would leave through the pause menu long before a run is won or lost.
void LetTheBotPlay(Trial& trial) {
    if (trial.whim.Value() < 0.3f) {
        Autoplay(trial, {.seconds = 120, .until = "GiveUp", .style = BotStyle::Idle});
    } else {
        Autoplay(trial, {.seconds = trial.whim.Range(5.0f, 150.0f), .until = "ChapterComplete"});
        // Autoplay may also stop because its seconds ran out, so a win counts only if its screen
        // is up.
        if (trial.Sees("ChapterComplete")) trial.Count("runs won");
    }
}

void CauseMishap(Trial& trial) {
    // One roll decides, and the gap between two bounds is the weight: 25 in a hundred for a clock
    // jump, 33 - 25 = 8 for a clock set back, and so on.
    const int roll = trial.whim.Range(0, 100);
    if (roll < 25) {
        trial.AdvanceClocks(AnyWhile(trial.whim));
        trial.Count("clock jumps");
    } else if (roll < 33) {
        // Measured from the server's clock, so that several of these in a row do not add up.
        trial.clock.now = trial.http.serverClock.now - AnyWhile(trial.whim);
        trial.Count("device clocks set back");
    } else if (roll < 53) {
        UpsetServices(trial);
    } else if (roll < 57) {
        // Draws of 20 and 30 give (9, 20) * 30, a tall screen of 270 by 600.
        App().screen.size = Vec2(9, trial.whim.Range(16.0f, 21.0f)) * trial.whim.Range(20.0f, 40.0f);
    } else if (roll < 72) {
        HeadForARun(trial);
        if (trial.whim.Value() < 0.4f) LetTheBotPlay(trial);
    } else if (roll < 90) {
        LetTheBotPlay(trial);
    } else {
        // Rolls of 90 to 94 quit before the start; higher ones start again without a quit, which
        // counts as a crash.
        const bool quits = roll < 95;
        if (quits) trial.Quit();
        trial.Start();
        trial.Count(quits ? "restarts" : "crashes");
    }
}

}  // namespace

Ordeal MonkeyOrdeal(int gestures) {
    const auto run = [gestures](Trial& trial) {
        trial.StartInTurn();
        Monkey monkey(trial);
        Onlooker onlooker(trial);
        for (int gesture = 0; gesture < gestures; ++gesture) {
            onlooker.Look();
            monkey.Gesture();
            if (trial.whim.Value() < 0.4f && trial.Sees("Advertisement")) trial.Wait(SecondsOfAdvertisement);
            if (gesture % GesturesPerDrawing == 0) App().Draw();
            if (trial.whim.Range(0, GesturesPerMishap) == 0 && monkey.IsGettingOn()) CauseMishap(trial);
        }
    };
    return {run, 60 + gestures / 4};
}

}  // namespace quenvald
