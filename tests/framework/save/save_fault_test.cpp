/*
 * Strikes the save manager with failed writes, kills and power cuts, and checks that no play
 * reported as saved is lost and that no migration is done twice. Most tests hand TryEveryFault a
 * story, which prepares the files and checks the outcome. It counts the file changes of an
 * undisturbed run, then lets Tell play the story on a new machine for each combination of two
 * faults, followed by a start in peace. One test places a single fault by hand instead.
 */
#include <algorithm>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "framework/save/save_machine.h"
#include "framework/storage/qel_local_storage.h"
#include "platform/storage/preferences.h"
#include "support/log_watch.h"

namespace quenvald {
namespace {

// What goes wrong in one run, and in the next.
constexpr std::pair<FileFault, FileFault> FaultPairs[] = {
    {FileFault::Fail, FileFault::Fail},
    {FileFault::Fail, FileFault::PowerCut},
    {FileFault::Kill, FileFault::Kill},
    {FileFault::PowerCut, FileFault::PowerCut},
};

// The game runs and crashes twice, and is then started for a look at what is left.
struct Story {
    std::function<void(SaveMachine&)> prepare;
    std::function<void(SaveMachine&)> check;
};

// Starts, plays once and saves, with a fault at the given change of the files. Answers nothing if it never struck, and
// otherwise whether the game was told that the play is saved, and lived to hear it.
std::optional<bool> RunWithFault(SaveMachine& machine, FileFault fault, int change) {
    machine.files.Restart();
    machine.files.InjectFault(fault, change);
    machine.Start();
    machine.Play();
    const bool saved = machine.manager->Save();
    // Tell counts a run without a fault as saved, through value_or(true).
    if (!machine.files.FaultHasStruck()) return std::nullopt;
    return saved && fault == FileFault::Fail;
}

// Answers whether the second fault struck.
bool Tell(const Story& story, FileFault first, int firstChange, FileFault second, int secondChange) {
    SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(first) << " at " << firstChange << ", then "
                                    << static_cast<int>(second) << " at " << secondChange);
    SaveMachine machine;
    story.prepare(machine);
    const std::optional<bool> firstSaved = RunWithFault(machine, first, firstChange);
    const std::optional<bool> secondSaved = RunWithFault(machine, second, secondChange);
    // Changes are counted from 1, so a fault at 0 never strikes, and one still waiting is cleared.
    machine.files.InjectFault(FileFault::Fail, 0);

    machine.Start();
    // Each run plays once. If the first is reported saved and the second ends in a power cut, the
    // sum is 1 + 0, and a count of 1 or 2 will do: the second play may have reached the file
    // without the game being told.
    EXPECT_GE(machine.save.playCount, firstSaved.value_or(true) + secondSaved.value_or(true));
    EXPECT_LE(machine.save.playCount, 2);
    EXPECT_EQ(machine.files.Size("save.json.staged"), std::nullopt);
    story.check(machine);
    return secondSaved.has_value();
}

// A fault at every change of the first run, each followed by one at every change of the run that has to recover.
void TryEveryFault(const Story& story) {
    const LogWatch log;
    SaveMachine undisturbed;
    story.prepare(undisturbed);
    RunWithFault(undisturbed, FileFault::Fail, 0);
    undisturbed.Quit();
    const int changes = undisturbed.files.ChangeCount();
    // With hardly any changes to strike, the loops below would pass without having tried much.
    ASSERT_GE(changes, 4);

    for (const auto& [first, second] : FaultPairs) {
        // The extra round lets the first run through unharmed, so that the second meets its faults
        // on healthy files.
        for (int firstChange = 1; firstChange <= changes + 1; ++firstChange) {
            // A recovering run may change the files more or less often than the undisturbed one,
            // so this goes on until the second fault finds nothing left to strike.
            for (int change = 1; Tell(story, first, firstChange, second, change); ++change) {
                if (testing::Test::HasFailure()) return;
            }
        }
    }
}

// Compares whole contents, so a cut-off copy does not count.
int CountFilesHolding(const SaveMachine& machine, const std::string& text) {
    const auto holdsIt = [&](const std::string& name) { return machine.File(name) == text; };
    return static_cast<int>(std::ranges::count_if(machine.files.Names(), holdsIt));
}

TEST(SaveFaults, ASaveIsFoundOldOrNew) {
    TryEveryFault({
        .prepare = [](SaveMachine& machine) { machine.PutSave("1.0.0", R"({"selectedHero":"mine"})"); },
        .check = [](SaveMachine& machine) { EXPECT_EQ(machine.save.selectedHero, "mine"); },
    });
}

TEST(SaveFaults, ASaveOutlastsTheRepairOfItsVersionFile) {
    const auto prepare = [](SaveMachine& machine) {
        machine.files.Put("appinfo.json", "?");
        machine.files.Put("save.json", R"({"selectedHero":"mine"})");
    };
    const auto check = [](SaveMachine& machine) {
        EXPECT_EQ(machine.save.selectedHero, "mine");
        // Entries here would show that a migration ran, as it creates them even in an empty save.
        EXPECT_TRUE(machine.save.currencies.empty());
    };
    TryEveryFault({prepare, check});
}

TEST(SaveFaults, AMigrationHappensExactlyOnce) {
    const auto prepare = [](SaveMachine& machine) {
        machine.PutSave("0.7.2", R"({"currencies":[{"id":"soft","quantity":8000},{"id":"energy"}],
            "gears":[{"id":"a1","gearId":"a"}],"equippedGears":["a1"],"chapters":[{"topStage":7}]})");
        machine.files.Put("prefs.json", R"({"QElAnalytics_AppLaunchCount":12})");
    };
    // The 8000 coins become 400. Migrating once more after a crash would leave 20.
    auto migrated = ReadSaveText<PlayerSave_0_5>(R"({"currencies":[{"id":"soft","quantity":400},
        {"id":"energy","quantity":40},{"id":"goldenapples","quantity":5}],"gears":[{"id":"a","count":1}],
        "equippedGears":["a"],"chapters":[{"topStage":7,"difficultySaves":[{"topStage":7}]}]})");
    const auto check = [&](SaveMachine& machine) {
        // How many plays survive depends on where the faults struck, and Tell has judged that
        // already, so the count is taken over before comparing.
        migrated.playCount = machine.save.playCount;
        EXPECT_EQ(WriteSaveText(machine.save), WriteSaveText(migrated));
        EXPECT_EQ(machine.File("save.json"), WriteSaveText(migrated));
        EXPECT_EQ(machine.File("appinfo.json"), machine.AppInfo("0.12.0"));
        EXPECT_EQ(QelLocalStorage::GetAppLaunchCount(), 12);
    };
    TryEveryFault({prepare, check});
}

TEST(SaveFaults, ARepeatedMigrationKeepsTheLaunchesCountedMeanwhile) {
    const LogWatch log;
    SaveMachine machine;
    machine.PutSave("0.7.2", "{}");
    machine.files.Put("prefs.json", R"({"QElAnalytics_AppLaunchCount":12})");
    machine.files.InjectFault(FileFault::Fail, 1);
    machine.Start();
    // The failed change leaves the migration to be done again, while the launches have moved on to
    // 13. Copying the old 12 a second time would lose one.
    QelLocalStorage::SaveInt("AppLaunchCount", 13);
    ASSERT_TRUE(Prefs().Save());

    machine.Start();
    EXPECT_TRUE(machine.info.HasMigrated);
    EXPECT_EQ(QelLocalStorage::GetAppLaunchCount(), 13);
}

TEST(SaveFaults, ANewPlayerInheritsNothingAndDestroysNothing) {
    struct Case {
        const char* name;
        const char* version;
        const char* save;
    };
    // A save without a version file is not taken over, unlike one whose version file is there but
    // unreadable.
    const Case cases[] = {
        {"the first start", nullptr, nullptr},
        {"an old version file alone", "0.8.0", nullptr},
        {"a save alone", nullptr, R"({"selectedHero":"other"})"},
        {"a discarded save", "0.5.2", R"({"selectedHero":"other"})"},
        {"a damaged old save", "0.8.0", R"({"selectedHero":"oth)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto prepare = [&](SaveMachine& machine) {
            if (c.version) machine.files.Put("appinfo.json", machine.AppInfo(c.version));
            if (c.save) machine.files.Put("save.json", c.save);
        };
        const auto check = [&](SaveMachine& machine) {
            EXPECT_EQ(WriteSaveText(machine.save), WriteSaveText(PlayerSave_0_5{.playCount = machine.save.playCount}));
            // A player is a returning one as soon as a play has reached the files, and still a new
            // one if both faults prevented that.
            EXPECT_EQ(machine.info.IsReturningPlayer, machine.save.playCount > 0);
            // The text that was not taken over must be in exactly one file, whatever its name:
            // none would mean it is lost, two that a crash left it both in place and set aside.
            EXPECT_TRUE(!c.save || CountFilesHolding(machine, c.save) == 1);
        };
        TryEveryFault({prepare, check});
    }
}

}  // namespace
}  // namespace quenvald
