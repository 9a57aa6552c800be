/*
 * Plays a run through the tester's finger and fills in a BotReport. Autoplay is the loop: it waits
 * for a run's scene, builds a Player for it and calls Act until the time is up, the cue is seen or
 * the menu is back. Act first takes notes, then either answers a panel or fights. The Player keeps
 * references to the tester, the orders, the report and the run, so it may act only while that run
 * is alive.
 */
#include "playtest/bot/bot.h"

#include <optional>

#include "framework/context/scene_names.h"
#include "platform/scene/world.h"
#include "platform/time/time.h"
#include "playtest/bot/eyes.h"
#include "playtest/bot/run_panels.h"
#include "playtest/bot/tactics.h"
#include "progression/catalog/stage_data.h"
#include "run/arena/arena.h"
#include "run/context/base_game_context.h"
#include "run/enemies/agent_manager.h"
#include "run/hero/hero.h"
#include "run/stats/hero_stats.h"

namespace quenvald {
namespace {

// As a share of the screen: under the arena's floor, where a thumb hides nothing.
constexpr float SteeringHeight = 0.16f;
// How far the finger lands from where it was meant to, in arena units.
constexpr float Imprecision = 9;
constexpr float SwipeLength = 14;
constexpr int FramesToReadAPanel = 42;
// A tap on Play is not yet a run.
constexpr float SecondsToWaitForARun = 1;

// The bot in one visit to a run's scene. Every method that acts lets at least one frame pass.
class Player final : public Trackable {
public:
    Player(Tester& tester, const BotOrders& orders, BotReport& report, BaseGameContext& run)
        : _tester(tester),
          _orders(orders),
          _report(report),
          _run(run),
          _panels(run),
          _eyes(run),
          _tactics(tester.whim) {
        // The goal starts under the hero too, so a bot that is told to stay still keeps its finger
        // there.
        _finger = _goal = HeroBounds().Centre().x;
        // Without this the first notes would compare the hero's health with the report's previous
        // value.
        _report.hp = run.heroStats->hp;
        run.OnLevelStarted.Subscribe(*this, [this] { _isNewFight = true; });
    }

    // Answers false, without acting, when what it was to stop at is on screen.
    bool Act() {
        TakeNotes();
        const bool isPanelUp = _panels.IsAnyUp();
        // Counts frames with a panel up in a row, and starts again from 0 once none is.
        _framesAtPanel = isPanelUp ? _framesAtPanel + 1 : 0;
        if (isPanelUp) return AnswerPanel();

        // The cue, the tactics and the ultimate wait for a glance, while the finger moves on
        // between glances.
        const bool looks = ++_frames % Eyes::FramesPerGlance == 0;
        if (looks && SeesItsCue()) return false;
        if (_run.hero->playEnabled) {
            Fight(looks);
        } else {
            Rest();
        }
        return true;
    }

private:
    bool SeesItsCue() const { return !_orders.until.empty() && _tester.Sees(_orders.until); }
    Rect HeroBounds() const { return _run.hero->Object().Get<Collider>().Bounds(); }
    Vec2 FingerPlace() const { return {_finger / Arena::Width, SteeringHeight}; }

    void TakeNotes() {
        const HeroStats& stats = *_run.heroStats;
        if (_run.hero->playEnabled) {
            // A level's start only raises the flag. The fight is added at the first frame in which
            // the hero can play, and the flag begins as true, so there is a last fight to add the
            // time to.
            if (std::exchange(_isNewFight, false)) _report.fights.push_back({_run.hero->stageData->name});
            _report.fights.back().seconds += FixedStep;
        }
        // A drop in health since the last notes is one hit, however large. It still counts for the
        // last fight after play has been disabled.
        if (stats.hp < _report.hp && !_report.fights.empty()) ++_report.fights.back().hits;
        _report.hp = stats.hp;
        _report.maxHp = stats.maxHp;
        // Kept once set, because the panel is gone again by the end of the run.
        _report.won |= _panels.ShowsVictory();
        _report.lost |= _panels.ShowsDefeat();
    }

    void Rest() {
        if (App().pointer.IsHeld()) {
            _tester.Release();
        } else {
            _tester.Step();
        }
    }

    bool AnswerPanel() {
        // The first 41 frames of a panel pass in rest and the 42nd brings the answer. The count
        // then starts again, so a panel that stays up is read anew before the next try.
        if (_framesAtPanel < FramesToReadAPanel) {
            Rest();
            return true;
        }
        if (SeesItsCue()) return false;

        _framesAtPanel = 0;
        _eyes.Forget();
        if (_panels.AsksForSwipe()) {
            // With no button to tap, or a tap that fails, a step still lets the game move on.
            // Without it the loop could turn with the clock standing still.
            Swipe();
        } else if (const SceneObject* button = _panels.WayOn(_tester.whim); !button || !_tester.Tap(*button)) {
            _tester.Step();
        }
        return true;
    }

    // There and back, so that the hero stays where it is.
    void Swipe() {
        const Vec2 start = FingerPlace();
        _tester.Press(start);
        // Swipes towards the middle, so it does not leave the screen: from 0.8 it goes left, from
        // 0.2 right. The length is turned from arena units into a share of the width.
        _tester.Move(start + Vec2(std::copysign(SwipeLength / Arena::Width, 0.5f - start.x), 0));
        _tester.Move(start);
    }

    void Fight(bool looks) {
        // Comes before the check for the idle style, because that style too must fire an ultimate
        // that the game is waiting for.
        if (looks && FireUltimate()) return;
        if (_orders.style == BotStyle::Idle) return Rest();
        if (looks && _orders.style == BotStyle::Plays) {
            const float place = _tactics.ChoosePlace(_eyes.Look(), HeroBounds());
            _goal = place + _tester.whim.Range(-Imprecision, Imprecision);
        }

        const float stride = FingerSpeed * FixedStep;
        // Moves at most one stride towards the goal: with a stride of 4, a finger at 50 and a goal
        // of 60 give 54, and a goal of 52 gives 52.
        _finger = std::clamp(_goal, _finger - stride, _finger + stride);
        if (App().pointer.IsHeld()) {
            _tester.Move(FingerPlace());
        } else {
            _tester.Press(FingerPlace());
        }
    }

    bool FireUltimate() {
        if (_run.hero->CurrentUltimateState() != Hero::UltimateState::Ready) return false;
        // The game stands still until a player's first ultimate is fired.
        const bool isWorthIt = _orders.style == BotStyle::Plays && _run.agentManager->ActiveAgentCount() > 0;
        // Other styles, or a player with no enemy about, fire only when time stands still.
        if ((!isWorthIt && Time::Scale() > 0) || !_tester.CanTap("Ultimate")) return false;

        // The finger that steers has to be lifted before it can tap. The button may go away in the
        // meantime, so it is checked again, and the turn is spent either way.
        _tester.Release();
        if (_tester.CanTap("Ultimate")) _tester.Tap("Ultimate");
        _eyes.Forget();
        return true;
    }

    Tester& _tester;
    const BotOrders& _orders;
    BotReport& _report;
    const BaseGameContext& _run;
    RunPanels _panels;
    Eyes _eyes;
    Tactics _tactics;

    // Along the arena.
    float _finger = 0;
    float _goal = 0;
    int _frames = 0;
    int _framesAtPanel = 0;
    bool _isNewFight = true;
};

bool IsSceneOfARun() {
    return TheWorld().SceneName() == SceneNames::Campaign || TheWorld().SceneName() == SceneNames::Endless;
}

}  // namespace

BotReport Autoplay(Tester& tester, const BotOrders& orders) {
    BotReport report;
    // Time that the clocks skip, while the game is away, is not played.
    const DateTime start = tester.clock.now;
    const TimeSpan skippedBefore = tester.ClocksMovedOn();
    Handle<BaseGameContext> run;
    // Stays filled after the run is gone, which tells the menu after a run from the menu before
    // one.
    std::optional<Player> player;

    // OutOfTime doubles as the sign to go on: it is replaced when something else ends the loop,
    // and remains when the seconds run out.
    while (report.stop == BotReport::Stop::OutOfTime && report.seconds < orders.seconds) {
        if (!run && IsSceneOfARun()) {
            run = FindComponent<BaseGameContext>();
            player.emplace(tester, orders, report, *run);
        }
        if (run) {
            if (!player->Act()) report.stop = BotReport::Stop::SawIt;
        } else if (TheWorld().SceneName() == SceneNames::MainMenu &&
                   (player || report.seconds > SecondsToWaitForARun)) {
            // Either a run has been left, or none has begun after more than a second of waiting.
            report.stop = BotReport::Stop::InMenu;
        } else {
            tester.Step();
        }
        const TimeSpan skipped = tester.ClocksMovedOn() - skippedBefore;
        // If the clock has moved 100 seconds and 40 of them were skipped, 60 were played.
        report.seconds = static_cast<float>((tester.clock.now - start - skipped).TotalSeconds());
    }
    if (App().pointer.IsHeld()) tester.Release();
    return report;
}

}  // namespace quenvald
