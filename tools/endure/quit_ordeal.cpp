#include <fmt/core.h>

#include "endure/ordeals.h"
#include "endure/quit_ledger.h"
#include "framework/catalog/database.h"
#include "framework/context/scene_names.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/career.h"
#include "playtest/bot/errands.h"
#include "playtest/game_service.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/endless_floor_data.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/profile/player_profile.h"
#include "progression/wallet/player_registry.h"

namespace quenvald {
namespace {

// About two minutes of play between two quits that nothing in particular prompts.
constexpr int MeanFramesBetweenQuits = 7200;
// Most screens that wait for the player are left by the bot within the second.
constexpr float ChanceToQuitAtAScreen = 0.5f;
constexpr int MostFramesBeforeQuittingAScreen = 40;
constexpr float ChanceOfAKill = 0.3f;
// The bot declines every revive, so the ordeal answers the offer for it now and then.
constexpr float ChanceToAnswerTheOffer = 0.4f;
constexpr int MostFramesBeforeAnswering = 40;
constexpr int MostFramesOfAnAdvertisement = 900;
constexpr int MostBootFramesAfterAQuit = 600;
// Long enough for the menu to resume a run and for a hero who fell to fall again.
constexpr int FramesToSettle = 150;
constexpr int MostFramesToSettle = 480;
constexpr int SecondsToWaitForApples = 1800;
constexpr int SecondsToWaitForEnergy = 60;

// Thrown at the end of a frame, to leave whatever the bot or the errands were in the middle of.
struct QuitNow {};

bool IsScreen(const std::string& moment) {
    for (const char* screen : {Moments::ReviveOffer, Moments::GameOver, Moments::Fall, Moments::FloorCleared,
                               Moments::ChapterComplete, Moments::UnlockPopUp, Moments::Lesson}) {
        if (moment == screen) return true;
    }
    return false;
}

// Watches the end of every frame for a moment to quit at: now and then at random, and often just after a screen that
// waits for the player has come up. At the revive offer it sometimes answers for the bot.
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

private:
    void AfterFrame() {
        if (!armed || _answering) return;
        if (const std::string moment = MomentNow(); moment != _moment) {
            _moment = moment;
            Notice();
        } else if (_framesToQuit < 0 && _trial.whim.Range(0, MeanFramesBetweenQuits) == 0) {
            _framesToQuit = 0;
        }
        if (_framesToAnswer >= 0 && _framesToAnswer-- == 0) AnswerTheOffer();
        if (_framesToQuit >= 0 && _framesToQuit-- == 0) {
            _framesToAnswer = -1;
            throw QuitNow{};
        }
    }

    void Notice() {
        _framesToAnswer = -1;
        if (IsScreen(_moment)) _trial.Count("screens met: " + _moment);
        if (_framesToQuit < 0 && IsScreen(_moment) && _trial.whim.Value() < ChanceToQuitAtAScreen) {
            _framesToQuit = _trial.whim.Range(0, MostFramesBeforeQuittingAScreen);
        }
        if (_moment == Moments::ReviveOffer && _trial.whim.Value() < ChanceToAnswerTheOffer) {
            _framesToAnswer = _trial.whim.Range(0, MostFramesBeforeAnswering);
        }
    }

    // An advertisement for the first revive, gems for any, or else giving up.
    void AnswerTheOffer() {
        _answering = true;
        const std::string& gems = Service<Database>().Current().currencyConfigData.hardCurrency->id;
        constexpr int DearestRevive = 40;
        if (_trial.CanTap("ReviveScreen//FreeRevive") && _trial.whim.Value() < 0.5f) {
            _trial.Tap("ReviveScreen//FreeRevive");
            for (int frame = 0; frame < MostFramesOfAnAdvertisement && _trial.Sees("Advertisement"); ++frame) {
                _trial.Step();
            }
            _trial.Count("revives for an advertisement");
        } else if (_trial.CanTap("ReviveScreen//Revive") && Service<PlayerRegistry>().CanConsume(gems, DearestRevive)) {
            _trial.Tap("ReviveScreen//Revive");
            _trial.Count("revives bought");
        } else if (_trial.CanTap("ReviveScreen//GiveUp")) {
            _trial.Tap("ReviveScreen//GiveUp");
            _trial.Count("give-ups");
        }
        _answering = false;
    }

    Trial& _trial;
    std::string _moment;
    int _framesToQuit = -1;
    int _framesToAnswer = -1;
    bool _answering = false;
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

// One stretch of a career, from wherever the player is: a run in progress played out, or from the menu a chapter to
// win, one to lose, an endless floor, or the errands.
void PlayOn(Trial& trial) {
    if (!IsInARun()) Errands(trial).Settle();
    if (IsInARun()) {
        // A run that resumes is as likely to be played well as not.
        constexpr BotStyle Styles[] = {BotStyle::Plays, BotStyle::Plays, BotStyle::Still, BotStyle::Idle};
        Autoplay(trial, {.style = Styles[trial.whim.Range(0, 4)]});
        return;
    }
    Errands errands(trial);
    const int roll = trial.whim.Range(0, 100);
    if (roll < 25) {
        if (!CanPlayAFloor()) trial.AdvanceClocks(TimeSpan::FromSeconds(SecondsToWaitForApples));
        if (!CanPlayAFloor()) return;
        errands.Visit({"TowerNav", "AdventureTab", "PlayFloor"});
        if (Autoplay(trial).won) trial.Count("floors cleared");
    } else if (roll < 40) {
        errands.RunAll();
    } else if (roll < 60) {
        trial.Note(fmt::format("plays tower {} carelessly", Service<PlayerProfile>().LastChapterIndex() + 1));
        PlayCarelessly(trial, errands);
    } else {
        const int chapter = ChapterToWin(trial);
        trial.Note(fmt::format("plays to win tower {}", chapter + 1));
        WinChapter(trial, chapter);
        trial.Count("towers won");
    }
}

// Lets the game come back up, and answers whether the hero of a run was seen fallen meanwhile.
bool SettleAfterStart(Trial& trial, bool hadFallen) {
    for (int frame = 0; TheWorld().SceneName() == SceneNames::Boot; ++frame) {
        if (frame == MostBootFramesAfterAQuit) throw PlayError("the game never leaves its first scene");
        trial.Step();
    }
    // A run that resumes with its hero fallen may take a while to say so.
    bool metDeath = false;
    for (int frame = 0;
         frame < MostFramesToSettle && (frame < FramesToSettle || (hadFallen && IsInARun() && !metDeath)); ++frame) {
        trial.Step();
        const std::string moment = MomentNow();
        metDeath |= moment == Moments::Fall || moment == Moments::ReviveOffer || moment == Moments::GameOver;
    }
    return metDeath;
}

// As a player would, or, after the focus has gone and the save has been written, as a crash would.
void QuitAndCheck(Trial& trial) {
    const bool kills = trial.whim.Value() < ChanceOfAKill;
    const std::string moment = MomentNow();
    if (kills) {
        App().SetFocused(false);
        trial.Step();
    }
    Ledger before = TakeLedger();
    before.moment = moment;
    if (kills) before.stop = "a kill";

    trial.Count(kills ? "kills" : "quits");
    trial.Count("quits or kills in " + before.scene);
    trial.Count("quits or kills at " + before.moment);
    if (!before.lesson.empty()) trial.Count("quits or kills during a lesson still to finish");
    trial.Note(fmt::format("{} at {} ({})", kills ? "a kill" : "a quit", before.moment, before.scene));

    if (!kills) trial.Quit();
    trial.Start();
    const bool metDeath = SettleAfterStart(trial, before.heroHasFallen);
    CompareLedgers(before, TakeLedger(), metDeath);
    MeetAgain(trial, before);
}

}  // namespace

Ordeal QuitOrdeal(int quits) {
    const auto run = [quits](Trial& trial) {
        trial.UseDataFolder(trial.folder);
        trial.StartInTurn();
        QuitWatch watch(trial);
        for (int quit = 0; quit < quits;) {
            try {
                watch.armed = true;
                PlayOn(trial);
                watch.armed = false;
            } catch (const QuitNow&) {
                watch.armed = false;
                QuitAndCheck(trial);
                ++quit;
            }
        }
    };
    return {run, 60 + quits * 20};
}

}  // namespace quenvald
