#pragma once

#include <map>
#include <string>
#include <vector>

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
inline constexpr const char* Lesson = "a lesson";
}  // namespace Moments

// What a player has at one moment of the running game, taken just before a quit and again after the next start, so
// that the two can be compared. A run's bank counts as held: the coins and loot of the stages won so far, and an
// endless floor's loot. What the stage in play has dropped and not banked yet is not owed.
struct Ledger {
    // How the game was left, and where the player was, in words: "Floor Cleared!", "the revive offer", "a fight"...
    std::string stop = "a quit";
    std::string moment;
    std::string scene;
    // Each currency and gear, by its id, in the wallet and in the run's bank together. The currencies that refill with
    // time are apart, since the clock moves on between two starts.
    std::map<std::string, long> held;
    std::map<std::string, long> refilling;
    // Floors cleared, chapters complete, and the best stage of each chapter at each difficulty.
    std::map<std::string, int> progress;
    // The hero of the run in play is down, at the revive offer or at Game Over.
    bool heroHasFallen = false;
    int hp = 0;
    int revives = 0;
    // What an unlock pop-up that is up lists, and the name of a lesson that is up and still has something to teach.
    std::vector<std::string> popUp;
    std::string lesson;
};

// Where the player is now, in words.
// A campaign or endless run is the scene.
bool IsInARun();
std::string MomentNow();
Ledger TakeLedger();

// After the next start: throws a PlayError that says what was lost, paid twice or undone by a quit at `before`.
// `metDeath` is whether a fall, the revive offer or Game Over was met again since that start. The pop-up and the lesson
// are checked apart, by MeetAgain, since meeting them means answering the pop-ups that come first.
void CompareLedgers(const Ledger& before, const Ledger& after, bool metDeath);
// Waits for what was up at the quit to come up again, answering the unlock pop-ups on the way to a lesson, and throws
// a PlayError when it does not.
void MeetAgain(Tester& tester, const Ledger& before);

}  // namespace quenvald
