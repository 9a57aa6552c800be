#pragma once

#include <functional>
#include <map>
#include <string>

#include "endure/child_process.h"
#include "playtest/tester.h"

namespace quenvald {

// One numbered try at breaking the game, in a process of its own. The number seeds all that happens. It fails by
// throwing, by crashing, by hanging, or by logging an error that it does not expect.
class Trial final : public Tester {
public:
    Trial(int number, const ChildProcess::Send& send);

    // Says what is being tried. It is shown only if the trial fails.
    void Note(const std::string& text) const { _send(text); }
    // Adds to the totals that are printed at the end, which show what the trials really reached.
    void Count(const std::string& what, int times = 1) { tally[what] += times; }

    // Starts the game and runs it into its first real scene.
    void Boot();
    // Starts from one of seven places, by the trial's number: the first launch, the three prepared players, and a
    // middling player who has just cleared each of the first three chapters, with its pop-up and lesson still to come.
    void StartInTurn();

    const int number;
    // An empty folder on the real disk.
    std::string folder;
    std::map<std::string, int> tally;
    // A damaged file may be well formed and still make no sense, and the log is the place to say so.
    bool expectsErrors = false;

private:
    const ChildProcess::Send& _send;
};

// What every trial of one kind does, and how much processor time one may take before it counts as hanging.
struct Ordeal {
    std::function<void(Trial&)> run;
    int processorSeconds = 0;
};

// Runs the trials from `first` on, `jobs` at a time, prints the failures and the totals, and answers how many failed.
int RunTrials(const Ordeal& ordeal, int first, int count, int jobs);

}  // namespace quenvald
