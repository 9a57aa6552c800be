/*
 * Kills a playing game again and again and checks that its save on disk survives. Each life is a
 * forked child that boots on the last save and saves after each gesture, until the parent kills
 * it. The parent then parses the file, compares it with the one before and makes it the measure
 * for the next life.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include "endure/ordeals.h"
#include "framework/save/save_manager.h"
#include "framework/save/save_text.h"
#include "platform/storage/disk_file_system.h"
#include "playtest/game_service.h"
#include "playtest/monkey.h"
#include "playtest/players.h"
#include "progression/profile/player_profile.h"

namespace quenvald {
namespace {

constexpr int SecondsPerLife = 60;
constexpr int LongestLifeInMicroseconds = 300'000;

// A failure to parse throws.
PlayerSave_0_5 SaveOnDisk(const Trial& trial) {
    return ReadSaveText<PlayerSave_0_5>(ReadWholeFile(trial.folder + "/save.json").text);
}

void ExpectNothingLost(const PlayerSave_0_5& before, const PlayerSave_0_5& after) {
    if (after.selectedHero != before.selectedHero) throw PlayError("the save is another player's");
    // These numbers should only grow, so a smaller one means an older save. Equal ones pass, since
    // a kill may come before anything has changed.
    if (after.sessionCount < before.sessionCount || after.playCount < before.playCount ||
        after.talentUpgradeCount < before.talentUpgradeCount || after.gears.size() < before.gears.size()) {
        throw PlayError("the save has gone back in time");
    }
}

void StartOnSave(Trial& trial, const PlayerSave_0_5& save) {
    trial.Boot();
    ExpectNothingLost(save, Service<PlayerProfile>().Content());
}

[[noreturn]] void PlayUntilKilled(Trial& trial) {
    Monkey monkey(trial);
    while (true) {
        monkey.Gesture();
        // Far more often than the game would, so that many kills strike in the middle of a write.
        FindComponent<SaveManager>()->Save();
    }
}

bool WasKilledWhileWriting(const Trial& trial) {
    return std::filesystem::exists(trial.folder + "/save.json.tmp");
}

void KillOnce(Trial& trial, const PlayerSave_0_5& save) {
    // The child advances only its own copy of the random numbers. A seed drawn here gives each
    // life its own course, still fixed by the trial's number.
    const std::uint64_t seed = trial.whim.NextBits();
    ChildProcess game(SecondsPerLife, [&](const ChildProcess::Send& send) {
        trial.Seed(seed);
        StartOnSave(trial, save);
        send("playing");
        PlayUntilKilled(trial);
    });

    const bool letsItStart = trial.whim.Value() < 0.85f;
    // Waits for "playing". If the child fails before that, the pipe ends, this returns nothing,
    // and Kill below reports the failure.
    if (letsItStart) game.ReadLine();
    std::this_thread::sleep_for(std::chrono::microseconds(trial.whim.Range(0, LongestLifeInMicroseconds)));
    // The child's work never returns, so an end other than by this kill means an exception, a
    // crash or a hang.
    if (!game.Kill()) throw PlayError("the game ended by itself");

    trial.Count("kills");
    if (!letsItStart) trial.Count("kills timed from the launch");
    if (WasKilledWhileWriting(trial)) trial.Count("kills that left a write unfinished");
}

}  // namespace

Ordeal KillOrdeal(int kills) {
    const auto run = [kills](Trial& trial) {
        // The save has to be on disk, as a child's memory is lost with it.
        trial.UseDataFolder(trial.folder);
        StartAs(trial, static_cast<Player>(trial.number % 3));
        trial.Quit();

        PlayerSave_0_5 save = SaveOnDisk(trial);
        for (int kill = 0; kill < kills; ++kill) {
            KillOnce(trial, save);
            trial.AdvanceClocks(TimeSpan::FromSeconds(trial.whim.Range(60, 20'000)));
            const PlayerSave_0_5 survivor = SaveOnDisk(trial);
            ExpectNothingLost(save, survivor);
            save = survivor;
        }
        // The last survivor has had no child to boot on it, so the parent does.
        StartOnSave(trial, save);
    };
    return {run, SecondsPerLife};
}

}  // namespace quenvald
