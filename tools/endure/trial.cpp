/*
 * Runs numbered trials, each in a child process, and adds up what they report. RunTrials keeps a
 * queue of RunningTrial objects. In the child, RunTrial builds a Trial from its number, runs the
 * ordeal and then sends the tally as marked lines, while notes go out as plain lines along the
 * way. In the parent, Finish reads the lines to the end, sums the counts, and prints the notes if
 * the process failed.
 */
#include "endure/trial.h"

#include <cstdio>
#include <deque>

#include "framework/context/scene_names.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "playtest/players.h"
#include "support/temporary_folder.h"

namespace quenvald {
namespace {

// Starts a line that adds to the totals. Any other is a note.
constexpr char CountMark = '+';

void RunTrial(const Ordeal& ordeal, int number, const std::string& folder, const ChildProcess::Send& send) {
    Trial trial(number, send);
    trial.folder = folder;
    // Stays in force while the ordeal runs and the game quits. _Exit skips the sending of the
    // tally below, so a trial that ends here leaves its notes but adds nothing to the totals.
    const LogListener failOnErrors([&](LogLevel level, std::string_view message) {
        if (level != LogLevel::Error) return;
        if (trial.expectsErrors) return trial.Count("errors logged");
        Log::Print(level, message);
        std::_Exit(EXIT_FAILURE);
    });
    ordeal.run(trial);
    trial.Quit();
    for (const auto& [what, times] : trial.tally) {
        send(fmt::format("{}{} {}", CountMark, times, what));
    }
}

class RunningTrial final {
public:
    RunningTrial(const Ordeal& ordeal, int number)
        : _number(number),
          _process(ordeal.processorSeconds, [&](const auto& send) { RunTrial(ordeal, number, _folder.Path(), send); }) {
    }

    // Answers whether it passed.
    bool Finish(std::map<std::string, long>& totals) {
        std::string notes;
        while (const std::optional<std::string> line = _process.ReadLine()) {
            if (line->starts_with(CountMark)) {
                // The line "+3 errors logged" adds 3 under "errors logged", as stol takes the sign
                // and stops at the space. A note must therefore not begin with the mark.
                totals[line->substr(line->find(' ') + 1)] += std::stol(*line);
            } else {
                notes += fmt::format("    {}\n", *line);
            }
        }
        const std::optional<std::string> failure = _process.Wait();
        if (failure) fmt::print(stderr, "trial {} failed: {}\n{}", _number, *failure, notes);
        return !failure;
    }

private:
    int _number;
    TemporaryFolder _folder;
    // Declared after the folder, whose path its function uses, so that the folder is built before
    // it and destroyed after it.
    ChildProcess _process;
};

}  // namespace

Trial::Trial(int trialNumber, const ChildProcess::Send& send) : number(trialNumber), _send(send) {
    Seed(number);
    // Few pixels, because what is drawn is never looked at.
    settings.screen.size = {180, whim.Range(320, 421)};
}

void Trial::Boot() {
    constexpr int MostBootFrames = 600;
    Start();
    for (int frame = 0; TheWorld().SceneName() == SceneNames::Boot; ++frame) {
        if (frame == MostBootFrames) throw PlayError("the game never leaves its first scene");
        Step();
    }
}

void Trial::StartInTurn() {
    constexpr int Starts = 7;
    // Trial 10 has turn 3, the maxed player. Trial 11 has turn 4, and turns 4 to 6 take a middling
    // player back to 1 to 3.
    switch (const int turn = number % Starts) {
        case 0:
            return Boot();
        case 1:
            return StartAs(*this, Player::New);
        case 2:
            return StartAs(*this, Player::Middling);
        case 3:
            return StartAs(*this, Player::Maxed);
        default:
            return StartAs(*this, Player::Middling, [turn] { TakeBackTo(turn - 3); });
    }
}

int RunTrials(const Ordeal& ordeal, int first, int count, int jobs) {
    std::map<std::string, long> totals;
    std::deque<RunningTrial> running;
    int failures = 0;
    // Fills the free places first, then waits for the oldest trial, so failures print in the order
    // of their numbers. With 2 jobs and 3 trials, the third starts once the first has finished.
    // There must be at least 1 job, or the queue would be empty when its front is asked for.
    for (int started = 0; started < count || !running.empty();) {
        if (started < count && std::ssize(running) < jobs) {
            running.emplace_back(ordeal, first + started++);
        } else {
            if (!running.front().Finish(totals)) ++failures;
            running.pop_front();
        }
    }
    for (const auto& [what, times] : totals) {
        fmt::print("{:>9}  {}\n", times, what);
    }
    fmt::print("trials: {} passed, {} failed\n", count - failures, failures);
    return failures;
}

}  // namespace quenvald
