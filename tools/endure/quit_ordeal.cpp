#include <numeric>
#include <utility>

#include <fmt/format.h>

#include "endure/ordeals.h"
#include "endure/quit_ledger.h"
#include "framework/catalog/database.h"
#include "framework/context/scene_names.h"
#include "framework/network_time/network_time_manager.h"
#include "platform/app/application.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/career.h"
#include "playtest/bot/errands.h"
#include "playtest/game_service.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/endless_floor_data.h"
#include "progression/catalog/talent_data.h"
#include "progression/catalog/unlock_data.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/profile/player_profile.h"
#include "progression/quests/daily_quest_registry.h"
#include "progression/rewards/unlock_manager.h"
#include "progression/seasons/season_registry.h"
#include "progression/talents/talent_registry.h"
#include "progression/wallet/player_registry.h"
#include "run/context/base_game_context.h"

namespace quenvald {
namespace {

// About two minutes of play between two quits that nothing in particular prompts.
constexpr int MeanFramesBetweenQuits = 7200;
// Most screens that wait for the player are left by the bot within the second.
constexpr float ChanceToQuitAtAScreen = 0.5f;
constexpr int MostFramesBeforeQuittingAScreen = 40;
constexpr int MostBootFramesAfterAQuit = 600;
// Long enough for the menu to resume a run and for a hero who fell to fall again.
constexpr int FramesToSettle = 150;
constexpr int MostFramesToSettle = 480;
constexpr int SecondsToWaitForApples = 1800;
constexpr int SecondsToWaitForEnergy = 60;

constexpr float ChanceOfAKill = 0.3f;
constexpr float ChanceOfAReturn = 0.25f;
// The bot declines every revive, so the ordeal answers the offer for it now and then.
constexpr float ChanceToAnswerTheOffer = 0.4f;
constexpr float ChanceToDoubleTheCoins = 0.3f;
constexpr int MostFramesBeforeAnswering = 40;
constexpr int MostFramesOfAnAdvertisement = 900;
// A phone takes the focus for the advertisement, and the game may lose it for good while the reward arrives.
constexpr float ChanceToLeaveDuringAnAdvertisement = 0.5f;
constexpr int MostFramesBeforeLeavingAnAdvertisement = 150;
constexpr int FramesForTheAdvertisementToEnd = 420;
// Long enough for the pop-ups due at a start to come one after the other.
constexpr int MostMenuFramesBeforeASeasonPopUp = 1200;

// Thrown at the end of a frame, to leave whatever the bot or the errands were in the middle of. The focus may be gone
// already, and the game has stayed in the background since.
struct QuitNow {
    bool inTheBackground = false;
};

bool IsScreen(const std::string& moment) {
    for (const char* screen :
         {Moments::ReviveOffer, Moments::GameOver, Moments::Fall, Moments::FloorCleared, Moments::ChapterComplete,
          Moments::UnlockPopUp, Moments::SeasonPopUp, Moments::Lesson, Moments::Advertisement}) {
        if (moment == screen) return true;
    }
    return false;
}

bool IsEndScreen(const std::string& moment) {
    return moment == Moments::GameOver || moment == Moments::FloorCleared || moment == Moments::ChapterComplete;
}

DateTime ServerNow() {
    return Service<NetworkTimeManager>().Now();
}

// How long the game stays away: a moment, a few seconds, minutes or hours, or until past the day's reset or the
// season's end. Asked while the game runs.
TimeSpan AwayFor(Trial& trial, bool likelyPastTheDay = false) {
    const int roll = likelyPastTheDay && trial.whim.Value() < 0.5f ? 80 : trial.whim.Range(0, 100);
    const auto past = [&](const char* what, TimeSpan left) {
        trial.Count(fmt::format("stays away: past {}", what));
        trial.Note(fmt::format("stays away past {}", what));
        return std::max(left, TimeSpan{}) + TimeSpan::FromMinutes(trial.whim.Range(1, 90));
    };
    if (roll < 35) return TimeSpan{};
    if (roll < 60) return TimeSpan::FromSeconds(trial.whim.Range(0.1f, 8.0f));
    if (roll < 80) return TimeSpan::FromMinutes(trial.whim.Range(2, 300));
    if (!Service<NetworkTimeManager>().HasNetworkTime()) return TimeSpan::FromHours(trial.whim.Range(1, 30));
    if (roll < 93) return past("the day's reset", Service<DailyQuestRegistry>().GetRemainingTime(ServerNow()));
    return past("the season's end",
                TimeSpan::FromSeconds(Service<SeasonRegistry>().GetSeasonInfo().remainingSeasonTime));
}

// In the background the game runs on meanwhile, as a phone lets it for a while: a few seconds run frame by frame,
// and longer stays move the clocks on between two frames.
void StayInTheBackground(Trial& trial, bool likelyPastTheDay = false) {
    const TimeSpan away = AwayFor(trial, likelyPastTheDay);
    constexpr double SecondsRunFrameByFrame = 10;
    if (away.TotalSeconds() < SecondsRunFrameByFrame) {
        trial.Wait(static_cast<float>(away.TotalSeconds()));
    } else {
        trial.AdvanceClocks(away);
    }
    trial.Step(trial.whim.Range(1, 60));
}

// Watches the end of every frame: for a moment to quit at, now and then at random, and often just after a screen that
// waits for the player has come up; at the revive offer and the end screens for an offer to answer for the bot; and
// for what must hold on the ways out that no quit interrupts.
class QuitWatch final {
public:
    explicit QuitWatch(Trial& trial) : _trial(trial) {
        trial.afterEachFrame = [this] { AfterFrame(); };
    }
    ~QuitWatch() { _trial.afterEachFrame = nullptr; }
    QuitWatch(const QuitWatch&) = delete;
    QuitWatch& operator=(const QuitWatch&) = delete;

    // Only while the career plays. Checking a start must not be interrupted.
    bool armed = false;

    // Whether the lesson that the save names at `before` still has its payment to teach.
    bool OwesTheLesson(const Ledger& before) const {
        return _lessonBegun && _lessonBegun->lesson == before.lesson && _lessonBegun->levels == before.levels &&
               _lessonBegun->held == before.held;
    }

    // The game has started again: the run that was on is gone.
    void Restarted() {
        _entered.reset();
        _banked.reset();
        _run = nullptr;
        _moment.clear();
        _framesToQuit = _framesToAnswer = -1;
        _lastPaid.reset();
        _stamp = 0;
        _seasonPopUpWasUp = false;
    }

    // Sees an advertisement to its end, or leaves it for the background, where its reward arrives. From there the game
    // is killed, or given the focus back.
    void Watch(const std::string& button) {
        _busy = true;
        _trial.Tap(button);
        const bool leaves = _trial.whim.Value() < ChanceToLeaveDuringAnAdvertisement;
        _trial.Note(
            fmt::format("taps {} at {}{}", button, MomentNow(), leaves ? ", and leaves for the background" : ""));
        if (leaves) {
            _trial.Step(_trial.whim.Range(1, MostFramesBeforeLeavingAnAdvertisement));
            App().SetFocused(false);
            _trial.Step(FramesForTheAdvertisementToEnd);
            _trial.Count("advertisements left for the background");
            if (_trial.whim.Value() >= ChanceOfAReturn) {
                _busy = false;
                throw QuitNow{.inTheBackground = true};
            }
            Return();
        }
        for (int frame = 0; frame < MostFramesOfAnAdvertisement && _trial.Sees("Advertisement"); ++frame) {
            _trial.Step();
        }
        _busy = false;
    }

private:
    void AfterFrame() {
        CheckTheWaysOut();
        if (!armed || _busy) return;
        if (const std::string moment = MomentNow(); moment != _moment) {
            _moment = moment;
            Notice();
        } else if (_framesToQuit < 0 && _trial.whim.Range(0, MeanFramesBetweenQuits) == 0) {
            _framesToQuit = 0;
        }
        if (_framesToAnswer >= 0 && _framesToAnswer-- == 0) Answer();
        if (_framesToQuit >= 0 && _framesToQuit-- == 0) {
            _framesToAnswer = -1;
            if (_trial.whim.Value() < ChanceOfAReturn) return LeaveAndReturn();
            throw QuitNow{};
        }
    }

    void Notice() {
        _framesToAnswer = -1;
        if (IsScreen(_moment)) _trial.Count("screens met: " + _moment);
        if (_framesToQuit < 0 && IsScreen(_moment) && _trial.whim.Value() < ChanceToQuitAtAScreen) {
            _framesToQuit = _trial.whim.Range(0, MostFramesBeforeQuittingAScreen);
        }
        const float answers = _moment == Moments::ReviveOffer ? ChanceToAnswerTheOffer
                              : IsEndScreen(_moment)          ? ChanceToDoubleTheCoins
                                                              : 0;
        if (_trial.whim.Value() < answers) _framesToAnswer = _trial.whim.Range(0, MostFramesBeforeAnswering);
    }

    // At the revive offer an advertisement for the first revive, gems for any, or else giving up; at an end screen,
    // the advertisement that doubles the coins.
    void Answer() {
        const std::string& gems = Service<Database>().Current().currencyConfigData.hardCurrency->id;
        constexpr int DearestRevive = 40;
        if (_trial.CanTap("DoubleCoins")) {
            _trial.Count("coins doubled for an advertisement");
            Watch("DoubleCoins");
        } else if (_trial.CanTap("ReviveScreen//FreeRevive") && _trial.whim.Value() < 0.5f) {
            _trial.Count("revives for an advertisement");
            Watch("ReviveScreen//FreeRevive");
        } else if (_trial.CanTap("ReviveScreen//Revive") && Service<PlayerRegistry>().CanConsume(gems, DearestRevive)) {
            _trial.Tap("ReviveScreen//Revive");
            _trial.Count("revives bought");
        } else if (_trial.CanTap("ReviveScreen//GiveUp")) {
            _trial.Tap("ReviveScreen//GiveUp");
            _trial.Count("give-ups");
        }
    }

    // The player switches to another app for a while and comes back. The game plays on, to be quit a little later.
    void LeaveAndReturn() {
        _busy = true;
        _trial.Note(fmt::format("leaves at {} for the background, and returns", MomentNow()));
        // A return to a screen that waits for the player is the likeliest to meet a new day before anything counts.
        const bool atAnEndScreen = IsEndScreen(MomentNow());
        App().SetFocused(false);
        _trial.Step();
        StayInTheBackground(_trial, atAnEndScreen);
        Return();
        _busy = false;
        constexpr int MostFramesAfterAReturn = 300;
        _framesToQuit = _trial.whim.Range(1, MostFramesAfterAReturn);
    }

    void Return() {
        App().SetFocused(true);
        _trial.Step();
        _trial.Count("returns from the background");
        const Ledger back = TakeLedger();
        if (back.questDayIsOver) {
            _overDay = back;
            _trial.Count("returns past the day's reset, not yet judged");
        }
    }

    // What the ways out must keep, frame by frame.
    void CheckTheWaysOut() {
        const bool isMenu = TheWorld().SceneName() == SceneNames::MainMenu;
        const std::size_t stamp = LedgerStamp();
        const bool changed = stamp != _stamp;
        _stamp = stamp;
        if (IsARunUp()) {
            const void* run = FindComponent<BaseGameContext>();
            if (run != _run || changed || !_banked) {
                Ledger now = TakeLedger();
                if (run != _run) _entered = now;
                _banked = std::move(now);
            }
            _run = run;
        } else if (_banked && isMenu) {
            _trial.Count("ways out from a run to the menu");
            CompareWayOut(*_entered, *_banked, TakeLedger());
            Restarted();
        }
        if (changed) CheckTheSeason();
        if (changed) CheckTheDay();
        if (!isMenu) {
            _seasonPopUpWasUp = false;
            return;
        }
        TrackTheLesson();
        CheckThePayments();
        if (PopUpsUp() > 1) {
            throw PlayError(fmt::format("two pop-ups are up at once: \"{}\"", fmt::join(_trial.VisibleTexts(), ", ")));
        }
        if (_menuFramesOwingTheSeason >= 0) {
            // One that is up only in a menu that passes straight on to a resumed climb is never seen: it must still
            // be the menu a frame later.
            if (std::exchange(_seasonPopUpWasUp, MomentNow() == Moments::SeasonPopUp)) {
                _menuFramesOwingTheSeason = -1;
            } else if (++_menuFramesOwingTheSeason > MostMenuFramesBeforeASeasonPopUp) {
                throw PlayError("a season ended, and its pop-up never came to the menu");
            }
        }
    }

    // The save names the lesson under way. It is owed until what it teaches has been paid for.
    void TrackTheLesson() {
        const std::string& lesson = Service<PlayerProfile>().Content().tutorialInProgress;
        if (lesson.empty()) {
            _lessonBegun.reset();
        } else if (!_lessonBegun || _lessonBegun->lesson != lesson) {
            _lessonBegun = TakeLedger();
            _lessonBegun->lesson = lesson;
        }
    }

    // A season that ends owes its pop-up, which the menu must show.
    void CheckTheSeason() {
        const int season = Service<PlayerProfile>().Content().season.seasonId;
        const bool isOpen =
            Service<UnlockManager>().HasRequirements(Service<Database>().Current().unlockData.seasonRequirement);
        if (_season != 0 && season != _season && isOpen) {
            _trial.Count("seasons ended");
            _menuFramesOwingTheSeason = 0;
        }
        _season = season;
    }

    // After a return past the day's reset, nothing may count in the day that is over.
    void CheckTheDay() {
        if (!_overDay) return;
        const Ledger now = TakeLedger();
        if (!now.questDayIsOver || now.questDay != _overDay->questDay) {
            _overDay.reset();
            return;
        }
        for (const auto& [what, count] : now.quests) {
            const int was = _overDay->quests.contains(what) ? _overDay->quests.at(what) : 0;
            if (count != was) {
                throw PlayError(
                    fmt::format("after a return past the day's reset, {} went from {} to {} in the day "
                                "that is over, at {}",
                                what, was, count, now.moment));
            }
        }
    }

    // A talent roll is paid for in the frame in which the talent is won.
    void CheckThePayments() {
        const TalentProgressionDataElement* row = Service<TalentRegistry>().GetCurrentTalentProgression();
        const PlayerSave_0_5& save = Service<PlayerProfile>().Content();
        const std::string currency = row ? std::string(row->currency) : std::string();
        const Payment now{.currency = currency,
                          .cost = row ? row->cost : 0,
                          .balance = Service<PlayerProfile>().GetCurrency(currency),
                          .rolls = save.talentUpgradeCount,
                          .heroLevel = save.heroes.empty() ? 0 : save.heroes.front().level,
                          .gear = std::accumulate(save.gears.begin(), save.gears.end(), 0,
                                                  [](int sum, const GearSave_0_1& gear) { return sum + gear.count; })};
        if (_lastPaid && !_lastPaid->currency.empty() && _lastPaid->currency == now.currency &&
            _lastPaid->balance - now.balance == _lastPaid->cost && now.rolls == _lastPaid->rolls &&
            now.heroLevel == _lastPaid->heroLevel && now.gear == _lastPaid->gear) {
            throw PlayError(fmt::format("a talent roll was paid, {} {}, and no talent came with it", _lastPaid->cost,
                                        now.currency));
        }
        _lastPaid = now;
    }

    struct Payment {
        std::string currency;
        int cost = 0;
        long balance = 0;
        int rolls = 0;
        int heroLevel = 0;
        int gear = 0;
    };

    Trial& _trial;
    std::string _moment;
    int _framesToQuit = -1;
    int _framesToAnswer = -1;
    bool _busy = false;
    const void* _run = nullptr;
    std::optional<Ledger> _entered;
    std::optional<Ledger> _banked;
    std::optional<Ledger> _overDay;
    std::optional<Ledger> _lessonBegun;
    std::optional<Payment> _lastPaid;
    int _menuFramesOwingTheSeason = -1;
    int _season = 0;
    bool _seasonPopUpWasUp = false;
    std::size_t _stamp = 0;
};

// The first chapter not yet won, or any once all are.
int ChapterToWin(Trial& trial) {
    const auto& chapters = Service<PlayerProfile>().Content().chapters;
    const auto count = static_cast<int>(Service<Database>().Current().chapters.size());
    int first = 0;
    while (first < std::ssize(chapters) && chapters[first].complete) {
        ++first;
    }
    return first < count ? first : trial.whim.Range(0, count);
}

bool CanPlayAFloor() {
    const PlayerRegistry& wallet = Service<PlayerRegistry>();
    const EndlessFloorProgressionDataElement& floor =
        Service<Database>().Current().endlessFloorProgressionData.GetFloorData(
            wallet.PlayerProfile().LastEndlessFloorCompleted());
    return wallet.PlayerProfile().HasUnlockedAdventure() && wallet.CanConsume(floor.currency, floor.cost);
}

// The finger held in one place wins a stage or two of the selected tower, and then, lifted, lets the hero fall.
void PlayCarelessly(Trial& trial, Errands& errands) {
    const int tower = Service<PlayerProfile>().LastChapterIndex();
    const DifficultyData& price = Service<ChapterRegistry>().GetChapterAtIndex(tower)->difficulties.front();
    while (!Service<PlayerRegistry>().CanConsume(price.costCurrencyType->id, price.cost)) {
        trial.AdvanceClocks(TimeSpan::FromSeconds(SecondsToWaitForEnergy));
    }
    errands.Visit({"TowerNav", "CampaignTab"});
    errands.ChooseDifficulty("Home", 0);
    errands.Visit({"Home/Play"});
    constexpr float MostSecondsOfShooting = 120;
    Autoplay(trial, {.seconds = trial.whim.Range(0.0f, MostSecondsOfShooting), .style = BotStyle::Still});
    Autoplay(trial, {.style = BotStyle::Idle});
}

// The shop's free chest or coin pack, for an advertisement.
void TakeAFreeOffer(Trial& trial, Errands& errands, QuitWatch& watch) {
    errands.Visit({"ShopNav"});
    const bool chestFirst = trial.whim.Value() < 0.5f;
    for (const char* offer : {chestFirst ? "common_chest/Free" : "coin_pack_small/WatchAd",
                              chestFirst ? "coin_pack_small/WatchAd" : "common_chest/Free"}) {
        if (!trial.FindActive(offer)) continue;
        trial.ScrollTo(offer);
        if (!trial.CanTap(offer)) continue;
        trial.Count(fmt::format("free offers taken: {}", offer));
        watch.Watch(offer);
        errands.Settle();
        return;
    }
}

// One stretch of a career, from wherever the player is: a run in progress played out, or from the menu a chapter to
// win, one to lose, an endless floor, a free offer of the shop, or the errands.
void PlayOn(Trial& trial, QuitWatch& watch) {
    if (!IsInARun()) Errands(trial).Settle();
    if (IsInARun()) {
        // A run that resumes is as likely to be played well as not.
        constexpr BotStyle Styles[] = {BotStyle::Plays, BotStyle::Plays, BotStyle::Still, BotStyle::Idle};
        Autoplay(trial, {.style = Styles[trial.whim.Range(0, 4)]});
        return;
    }
    Errands errands(trial);
    const int roll = trial.whim.Range(0, 100);
    if (roll < 22) {
        if (!CanPlayAFloor()) trial.AdvanceClocks(TimeSpan::FromSeconds(SecondsToWaitForApples));
        if (!CanPlayAFloor()) return;
        errands.Visit({"TowerNav", "AdventureTab", "PlayFloor"});
        if (Autoplay(trial).won) trial.Count("floors cleared");
    } else if (roll < 30) {
        TakeAFreeOffer(trial, errands, watch);
    } else if (roll < 42) {
        errands.RunAll();
    } else if (roll < 62) {
        trial.Note(fmt::format("plays tower {} carelessly", Service<PlayerProfile>().LastChapterIndex() + 1));
        PlayCarelessly(trial, errands);
    } else {
        const int chapter = ChapterToWin(trial);
        trial.Note(fmt::format("plays to win tower {}", chapter + 1));
        WinChapter(trial, chapter);
        trial.Count("towers won");
    }
}

// Lets the game come back up, and answers whether the hero of a run was seen fallen meanwhile. A climb that resumes
// is compared with what the quit left on its first frame, before a fight can change it.
bool SettleAfterStart(Trial& trial, const Ledger& before) {
    for (int frame = 0; TheWorld().SceneName() == SceneNames::Boot; ++frame) {
        if (frame == MostBootFramesAfterAQuit) throw PlayError("the game never leaves its first scene");
        trial.Step();
    }
    // A run that resumes with its hero fallen may take a while to say so.
    bool metDeath = false;
    bool resumed = false;
    for (int frame = 0;
         frame < MostFramesToSettle && (frame < FramesToSettle || (before.heroHasFallen && IsInARun() && !metDeath));
         ++frame) {
        trial.Step();
        if (!resumed && IsARunUp()) {
            resumed = true;
            CompareResume(before, TakeLedger());
        }
        const std::string moment = MomentNow();
        metDeath |= moment == Moments::Fall || moment == Moments::ReviveOffer || moment == Moments::GameOver;
    }
    return metDeath;
}

// As a player would, or, after the focus has gone and the save has been written, as a crash would. The game may stay
// in the background for a while before it is killed, and a quit may keep it closed for as long.
void QuitAndCheck(Trial& trial, QuitWatch& watch, bool inTheBackground, bool pastTheSeason = false) {
    const bool kills = !pastTheSeason && (inTheBackground || trial.whim.Value() < ChanceOfAKill);
    const std::string moment = MomentNow();
    if (kills && !inTheBackground) {
        App().SetFocused(false);
        trial.Step();
        StayInTheBackground(trial);
    }
    Ledger before = TakeLedger();
    before.moment = moment;
    if (!watch.OwesTheLesson(before)) before.lesson.clear();
    if (kills) before.stop = inTheBackground ? "a kill in the background after an advertisement" : "a kill";

    trial.Count(kills ? "kills" : "quits");
    trial.Count("quits or kills in " + before.scene);
    trial.Count("quits or kills at " + before.moment);
    if (!before.lesson.empty()) trial.Count("quits or kills during a lesson still to finish");
    if (before.climbGoesOn) trial.Count("quits or kills in a climb that goes on");
    trial.Note(fmt::format("{} at {} ({})", before.stop, before.moment, before.scene));

    if (!kills) {
        // A climb resumed at a start that also ends the season passes through a menu that must not show its pop-up.
        constexpr float ChanceOfASeasonsEndInAClimb = 0.3f;
        if (before.climbGoesOn && trial.whim.Value() < ChanceOfASeasonsEndInAClimb) pastTheSeason = true;
        if (pastTheSeason) trial.Note("stays closed past the season's end");
        const TimeSpan away =
            pastTheSeason ? TimeSpan::FromSeconds(Service<SeasonRegistry>().GetSeasonInfo().remainingSeasonTime + 60)
                          : AwayFor(trial);
        trial.Quit();
        trial.AdvanceClocks(away);
    }
    trial.Start();
    const bool metDeath = SettleAfterStart(trial, before);
    const Ledger after = TakeLedger();
    watch.Restarted();
    CompareLedgers(before, after, metDeath);
    MeetAgain(trial, before);
}

}  // namespace

Ordeal QuitOrdeal(int quits) {
    const auto run = [quits](Trial& trial) {
        trial.UseDataFolder(trial.folder);
        trial.StartInTurn();
        QuitWatch watch(trial);
        // A season that ends while a tower's pop-up is still to come.
        constexpr float ChanceOfASeasonsEndAtTheStart = 0.4f;
        if (MomentNow() == Moments::UnlockPopUp && trial.whim.Value() < ChanceOfASeasonsEndAtTheStart) {
            trial.Count("seasons ended with a pop-up still to come");
            QuitAndCheck(trial, watch, false, true);
        }
        for (int quit = 0; quit < quits;) {
            try {
                watch.armed = true;
                PlayOn(trial, watch);
                watch.armed = false;
            } catch (const QuitNow& now) {
                watch.armed = false;
                QuitAndCheck(trial, watch, now.inTheBackground);
                ++quit;
            }
        }
    };
    return {run, 60 + quits * 20};
}

}  // namespace quenvald
