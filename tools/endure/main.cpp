/*
 * Reads the command line, builds the ordeal that its subcommand names and runs the requested
 * trials. The subcommands' callbacks fill in the ordeal during parsing, so it may be used only
 * after parsing has succeeded.
 */
#include "app/arguments.h"
#include "endure/ordeals.h"

namespace quenvald {
namespace {

int Run(int argc, char** argv) {
    int first = 0;
    int trials = 1;
    int jobs = 1;
    int length = 0;
    Ordeal ordeal;

    CLI::App arguments("Tries to break Quenvald. A trial's number is its seed, so --first repeats one that failed.");
    // Exactly one subcommand is needed. Fallthrough lets the shared options follow it, as in "kill
    // 20 --first 7", and is set before the subcommands are added because they inherit it.
    arguments.require_subcommand(1)->fallthrough();
    arguments.add_option("--first", first, "The number of the first trial")->check(CLI::NonNegativeNumber);
    arguments.add_option("--trials", trials, "How many to run")->check(CLI::PositiveNumber);
    arguments.add_option("--jobs", jobs, "How many to run at a time")->check(CLI::PositiveNumber);

    const auto addWithLength = [&](const char* name, const char* unit, const char* help, Ordeal (*make)(int)) {
        // The callback runs after this lambda has returned, so it copies `make`, but it refers to
        // `length`, which is parsed only later.
        CLI::App* command = arguments.add_subcommand(name, help)->callback([&, make] { ordeal = make(length); });
        command->add_option(unit, length, "In each trial")->required()->check(CLI::PositiveNumber);
    };
    addWithLength("monkey", "GESTURES", "Random gestures in an unreliable world", MonkeyOrdeal);
    addWithLength("kill", "KILLS", "SIGKILL at random moments of play", KillOrdeal);
    addWithLength("quits", "QUITS", "Quits and kills at random moments of a career", QuitOrdeal);
    addWithLength("memory", "RUNS", "The heap must not grow from run to run", MemoryOrdeal);
    // Built in the callback because making this ordeal plays several games first, which other
    // subcommands need not wait for.
    arguments.add_subcommand("saves", "Damaged player's files")->callback([&] { ordeal = DamagedSaveOrdeal(); });
    arguments.add_subcommand("content", "Damaged content")->callback([&] { ordeal = DamagedContentOrdeal(); });
    if (const auto status = ParseArguments(arguments, argc, argv)) return *status;

    return RunTrials(ordeal, first, trials, jobs) == 0 ? 0 : ExitFailure;
}

}  // namespace
}  // namespace quenvald

int main(int argc, char** argv) {
    return quenvald::ReportFailures([=] { return quenvald::Run(argc, argv); });
}
