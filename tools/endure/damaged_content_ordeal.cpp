/*
 * Damages one content file in a private copy of the content folder, then boots the game on that
 * copy as an established player and plays briefly. A trial passes if the game gets through or
 * refuses the content with a ContentError; any other exception leaves the trial. The player's
 * files are made once, with the ordeal, and put into each trial before it boots.
 */
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "endure/mutator.h"
#include "endure/ordeals.h"
#include "framework/catalog/database.h"
#include "platform/core/errors.h"
#include "platform/graphics/picture_library.h"
#include "platform/storage/disk_file_system.h"
#include "playtest/bot/bot.h"
#include "playtest/game_service.h"
#include "playtest/monkey.h"
#include "playtest/players.h"
#include "playtest/shortcuts.h"
#include "progression/catalog/database_config.h"

namespace quenvald {
namespace {

namespace fs = std::filesystem;

// From the content folder.
fs::path PickFile(Trial& trial) {
    // The catalog fills four of the six places, so that it is drawn more often than texts or art.
    constexpr std::array Folders{"catalog", "catalog", "catalog", "catalog", "text", "art"};
    const fs::path content = trial.settings.contentFolder;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(content / trial.whim.Pick(Folders))) {
        if (entry.is_regular_file() && entry.path().extension() != ".md") files.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting makes the pick depend on the trial's random numbers
    // alone, so that a trial can be repeated.
    std::ranges::sort(files);
    return trial.whim.Pick(files).lexically_relative(content);
}

void UseDamagedCopy(Trial& trial, const fs::path& file) {
    const fs::path content = fs::absolute(trial.settings.contentFolder);
    Mutator mutator(trial.whim);
    const std::string text = mutator.Mutate(ReadWholeFile(content / file).text, 2);
    for (const std::string& change : mutator.changes) {
        trial.Note(file.string() + ": " + change);
    }

    // The whole folder is copied first and the damaged text then written over one file, so the
    // real content stays untouched. The temporary stream closes at the end of its statement,
    // before the game boots.
    fs::copy(content, trial.folder, fs::copy_options::recursive);
    std::ofstream(trial.folder / file, std::ios::binary) << text;
    trial.settings.contentFolder = trial.folder;
}

void PlayForAMoment(Trial& trial, const fs::path& file) {
    trial.Boot();
    // A damaged picture might not appear in a short game, so it is rasterised directly. The file
    // "art/ui/star.svg" becomes the sprite "ui/star".
    if (file.extension() == ".svg") {
        Pictures().Rasterise(Sprite(file.lexically_relative("art").replace_extension().string()), 1);
        return App().Draw();
    }
    trial.Wait(0.5f);
    Monkey(trial).Play(25);
    // Counted in the loaded, possibly damaged database, not assumed.
    const auto chapters = static_cast<int>(Service<Database>().Current().chapters.size());
    EnterChapter(trial, trial.whim.Range(0, chapters), 0);
    Autoplay(trial, {.seconds = 15});
    App().Draw();
}

std::map<std::string, std::string> FilesOfMiddlingPlayer() {
    Tester tester;
    StartAs(tester, Player::Middling);
    tester.Quit();
    std::map<std::string, std::string> files;
    for (const std::string& name : tester.files.Names()) {
        files[name] = tester.files.Read(name).text;
    }
    return files;
}

}  // namespace

Ordeal DamagedContentOrdeal() {
    const auto run = [player = FilesOfMiddlingPlayer()](Trial& trial) {
        for (const auto& [name, text] : player) {
            trial.files.Put(name, text);
        }
        const fs::path file = PickFile(trial);
        UseDamagedCopy(trial, file);

        trial.expectsErrors = true;
        try {
            PlayForAMoment(trial, file);
            trial.Count("loaded");
        } catch (const ContentError&) {
            trial.Count("refused");
        }
    };
    return {run, 30};
}

}  // namespace quenvald
