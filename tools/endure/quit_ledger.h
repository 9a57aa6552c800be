#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/time/date_time.h"

namespace quenvald {

class Tester;

// The moments at which the game waits for the player, as MomentNow names them.
namespace Moments {
inline constexpr const char* ReviveOffer = "the revive offer";
inline constexpr const char* GameOver = "Game Over";
inline constexpr const char* Fall = "a fall";
inline constexpr const char* FloorCleared = "Floor Cleared!";
inline constexpr const char* ChapterComplete = "the chapter complete screen";
inline constexpr const char* UnlockPopUp = "an unlock pop-up";
inline constexpr const char* SeasonPopUp = "the season's end pop-up";
inline constexpr const char* Lesson = "a lesson";
inline constexpr const char* Advertisement = "an advertisement";
}  // namespace Moments

// What a player has at one moment of the running game, taken just before a quit and again after the next start, so
// that the two can be compared. A run's bank counts as held: the coins and loot of the stages won so far, and an
// endless floor's loot. What the stage in play has dropped and not banked yet is not owed.
struct Ledger {
    // How the game was left, and where the player was, in words: "Floor Cleared!", "the revive offer", "a fight"...
    std::string stop = "a quit";
    std::string moment;
    std::string scene;
    // By the device's clock.
    DateTime when;
    // Each currency and gear, by its id, in the wallet and in the run's bank together. The currencies that refill with
    // time are apart, since the clock moves on between two starts.
    std::map<std::string, long> held;
    std::map<std::string, long> refilling;
    // When each of those last rose by a step.
    std::map<std::string, std::string> refillClocks;
    // Floors cleared, chapters complete, and the best stage of each chapter at each difficulty.
    std::map<std::string, int> progress;
    // The hero's level, each talent's and the rolls paid, which nothing but the player changes.
    std::map<std::string, int> levels;
    // When each free chest and free offer was last taken, and how often in its interval.
    std::map<std::string, std::string> timers;
    // The day's quests: each objective's count and claim, the points and the chests, under the day's start.
    std::string questDay;
    std::map<std::string, int> quests;
    // The day has ended by the server's clock, and no new one has begun.
    bool questDayIsOver = false;
    // A run is on, or an endless floor's loot is still to be granted: what a start pays out of it counts as collected.
    bool owesLoot = false;
    int season = 0;
    bool seasonIsOpen = false;

    // The hero of the run in play is down, at the revive offer or at Game Over.
    bool heroHasFallen = false;
    // A campaign climb whose hero stands, and which the next start must resume: one past its first stage, or in which
    // a revive was taken.
    bool climbGoesOn = false;
    int hp = 0;
    // The hit points that the save has kept for a resume.
    int savedHp = 0;
    int revives = 0;
    // Counted from 1.
    int stage = 0;
    std::map<std::string, int> abilities;

    // What a pop-up that is up lists, under its name, and the guided tutorial that the save says is in progress.
    std::string popUpName;
    std::vector<std::string> popUp;
    std::string lesson;
};

// Where the player is now, in words.
// A campaign or endless run is the scene.
bool IsInARun();
// A campaign or endless run that has its hero and stat sheet.
bool IsARunUp();
std::string MomentNow();
Ledger TakeLedger();
// Changes whenever anything that a ledger holds may have changed, and costs far less than taking one.
std::size_t LedgerStamp();
// How many pop-ups are up at once.
int PopUpsUp();

// After the next start: throws a PlayError that says what was lost, paid twice or undone by a quit at `before`.
// `metDeath` is whether a fall, the revive offer or Game Over was met again since that start. The pop-up and the lesson
// are checked apart, by MeetAgain, since meeting them means answering the pop-ups that come first. A season that
// ended between the two pays what was reached in it, which the season's pop-up shows.
void CompareLedgers(const Ledger& before, const Ledger& after, bool metDeath);
// The first frame of a climb resumed after `before`: the stat sheet is what the quit left.
void CompareResume(const Ledger& before, const Ledger& resumed);
// From a run to the menu without a quit: `banked` was taken before the run's end screen, `entered` as it began. The
// menu holds exactly what the run banked and owed, once, and the run counted at most one floor.
void CompareWayOut(const Ledger& entered, const Ledger& banked, const Ledger& menu);
// Whether a season ended between the two, whose pop-up the player is owed.
bool SeasonEnded(const Ledger& before, const Ledger& after);
// Waits for what was up at the quit to come up again, answering the unlock pop-ups on the way to a lesson, and throws
// a PlayError when it does not.
void MeetAgain(Tester& tester, const Ledger& before);

}  // namespace quenvald
