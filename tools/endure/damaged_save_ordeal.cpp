/*
 * Damages the files of players who have really played, then boots the game on them. The save must
 * either load or be set aside unchanged, and a loaded one is played on, so that bad values which
 * passed the loader have a chance to do harm. The sound folders are built once, with the ordeal,
 * and each trial damages its own copy of one.
 */
#include <fmt/format.h>

#include "endure/mutator.h"
#include "endure/ordeals.h"
#include "playtest/bot/bot.h"
#include "playtest/game_service.h"
#include "playtest/monkey.h"
#include "playtest/players.h"
#include "playtest/shortcuts.h"
#include "progression/profile/player_profile.h"

namespace quenvald {
namespace {

using Files = std::map<std::string, std::string>;

constexpr const char* SaveFile = "save.json";
constexpr const char* VersionFile = "appinfo.json";
constexpr const char* PreferenceFile = "prefs.json";

// Each has been played for a while, so that its lists are not empty. The last was left in the middle of a run.
std::vector<Files> SoundFolders() {
    std::vector<Files> folders;
    Tester tester;
    // Quits before reading, so that the files hold what the game writes as it ends.
    const auto keep = [&] {
        tester.Quit();
        Files& files = folders.emplace_back();
        for (const char* name : {SaveFile, VersionFile, PreferenceFile}) {
            files[name] = tester.files.Read(name).text;
        }
    };
    for (const Player player : {Player::New, Player::Maxed, Player::Middling}) {
        StartAs(tester, player);
        Monkey(tester).Play(30);
        keep();
    }
    // The same tester starts again without another StartAs, so this fourth folder carries on from
    // Middling, the last player of the loop.
    tester.Start();
    EnterChapter(tester, 1, 0);
    Autoplay(tester, {.seconds = 45});
    keep();
    return folders;
}

void Damage(Trial& trial, const std::string& name, std::string& text) {
    constexpr int MostValues = 12;
    Mutator mutator(trial.whim);
    // The save gets a higher limit than the two small files, 12 against 2.
    text = mutator.Mutate(text, name == SaveFile ? MostValues : 2);
    for (const std::string& change : mutator.changes) {
        trial.Note(fmt::format("{}: {}", name, change));
    }
    trial.Count("damaged " + name);
}

// Takes the files by value, so the sound folder stays as it was for later trials.
Files DamagedCopy(Trial& trial, Files files) {
    const int roll = trial.whim.Range(0, 10);
    // With an older version, the damaged save goes through the migrators.
    if (roll == 0) {
        // A draw of 7 gives {"Version":{"Major":0,"Minor":7,"Revision":0}}.
        files[VersionFile] =
            R"({"Version":{"Major":0,"Minor":)" + std::to_string(trial.whim.Range(0, 12)) + R"(,"Revision":0}})";
        trial.Note(files[VersionFile]);
    }
    if (roll == 1 || roll == 2) Damage(trial, VersionFile, files[VersionFile]);
    if (roll == 3 || roll == 4) Damage(trial, PreferenceFile, files[PreferenceFile]);
    // Rolls 1 and 3 leave the save sound, with only the version or the preferences damaged. Rolls
    // 2 and 4 damage one of those and the save as well; 0 and those from 5 up damage the save.
    if (roll != 1 && roll != 3) Damage(trial, SaveFile, files[SaveFile]);
    return files;
}

void ExpectLoadedOrKept(Trial& trial, const std::string& save) {
    if (Service<PlayerProfile>().isReturningPlayer) return trial.Count("saves loaded");
    // Compared with the exact text put in before the boot, so a save that was altered or cut short
    // on its way aside fails too.
    if (trial.files.Read("save.json.aside-1").text != save) throw PlayError("the save is neither loaded nor set aside");
    trial.Count("saves set aside");
}

}  // namespace

Ordeal DamagedSaveOrdeal() {
    const auto run = [folders = SoundFolders()](Trial& trial) {
        const Files files = DamagedCopy(trial, trial.whim.Pick(folders));
        for (const auto& [name, text] : files) {
            trial.files.Put(name, text);
        }
        trial.expectsErrors = true;
        trial.Boot();
        ExpectLoadedOrKept(trial, files.at(SaveFile));
        // A save that was set aside leaves a new player, with no damaged values to play on.
        if (!Service<PlayerProfile>().isReturningPlayer) return;

        trial.Wait(0.5f);
        Monkey(trial).Play(25);
        Autoplay(trial, {.seconds = 5});
    };
    return {run, 30};
}

}  // namespace quenvald
