/*
 * Checks when the save manager writes, and what it does with files it cannot read or write. The
 * tests change the save in memory through Play and compare its play count with the one in the
 * file; the difference is what is still pending. Most timing tests begin with StartAndWrite, so
 * that the period between writes starts from a known point. The later ones damage or lock the
 * files and look at what is kept, set aside or tried again.
 */
#include <array>
#include <functional>

#include <gtest/gtest.h>

#include "framework/save/save_machine.h"
#include "support/log_watch.h"

namespace quenvald {
namespace {

using Names = std::vector<std::string>;

class SaveManagerTest : public testing::Test {
protected:
    // Leaves one play written, and the period just begun.
    void StartAndWrite() {
        machine.Start();
        machine.Play();
        // No period is running after a start, so the first change is written within one frame, and
        // that write begins the period.
        machine.Step();
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_EQ(machine.WrittenPlayCount(), 1);
    }

    SaveMachine machine;
    // The two ways out of the foreground, each taken (true) and undone (false).
    const std::array<std::function<void(bool)>, 2> interruptions{
        [](bool away) { App().SetPaused(away); },
        [](bool away) { App().SetFocused(!away); },
    };
};

TEST_F(SaveManagerTest, ANewPlayerGetsAVersionFileAndThenASave) {
    machine.Start();
    machine.Step();
    EXPECT_FALSE(machine.info.IsReturningPlayer || machine.info.HasMigrated || machine.info.WasDamaged);
    EXPECT_EQ(machine.info.PreviousVersion, "");
    // Starting alone writes no save; that takes a change.
    EXPECT_EQ(machine.files.Names(), Names{"appinfo.json"});
    EXPECT_EQ(machine.File("appinfo.json"), machine.AppInfo("1.0.0"));

    machine.Play();
    machine.Step();
    machine.Start();
    EXPECT_TRUE(machine.info.IsReturningPlayer);
    EXPECT_EQ(machine.save.playCount, 1);
}

TEST_F(SaveManagerTest, WritesOnceAPeriodOfRealTimeUnlessUrged) {
    StartAndWrite();
    // With game time stopped, only real time can end the period.
    Time::SetScale(0);
    machine.Play();
    machine.Wait(10);
    machine.Play();
    // After 10 + 49.9 seconds the period of about 60 is not quite over. The next 0.2 seconds end
    // it, and both waiting plays are written together, from 1 to 3.
    machine.Wait(49.9f);
    EXPECT_EQ(machine.WrittenPlayCount(), 1);
    machine.Wait(0.2f);
    EXPECT_EQ(machine.WrittenPlayCount(), 3);

    // Asked for before the change, the write still includes it, because it waits for the end of
    // the frame.
    machine.manager->SaveAtEndOfFrame();
    machine.Play();
    machine.Step();
    EXPECT_EQ(machine.WrittenPlayCount(), 4);

    const int changes = machine.files.ChangeCount();
    // Nothing is pending, so neither the end of a period nor the quit may touch the files.
    machine.Wait(61);
    machine.Quit();
    EXPECT_EQ(machine.files.ChangeCount(), changes);
}

TEST_F(SaveManagerTest, AnInterruptionWritesWhatIsPendingAndWhatItsListenersChange) {
    StartAndWrite();
    for (const auto& interrupt : interruptions) {
        machine.Play();
        interrupt(true);
        EXPECT_EQ(machine.WrittenPlayCount(), machine.save.playCount);
        // This play comes in the same frame as the interruption, as from a listener called after
        // the manager, and must be in the file without another step.
        machine.Play();
        EXPECT_EQ(machine.WrittenPlayCount(), machine.save.playCount);
        machine.Step();
        interrupt(false);
    }

    // Two plays in each of two interruptions and the one at the start make 5. This sixth has to
    // wait for the period, and the quit writes it early.
    machine.Play();
    machine.Step();
    EXPECT_EQ(machine.WrittenPlayCount(), 5);
    machine.Quit();
    EXPECT_EQ(machine.WrittenPlayCount(), 6);
}

// What changes out of focus or while paused may be all that a killed game gets to keep, like a reward that arrives
// when an advertisement ends.
TEST_F(SaveManagerTest, InTheBackgroundEveryChangeIsWrittenAtTheEndOfItsFrame) {
    StartAndWrite();
    for (const auto& interrupt : interruptions) {
        interrupt(true);
        for (int change = 0; change < 3; ++change) {
            // The changes come about a second apart, well inside the foreground period, which must
            // not hold them back here.
            machine.Wait(1);
            machine.Play();
            machine.Step();
            EXPECT_EQ(machine.WrittenPlayCount(), machine.save.playCount);
        }
        interrupt(false);
        machine.Wait(61);
    }

    // Back in the foreground, the period holds again.
    machine.Play();
    machine.Step();
    // The play before this one was written at once, as the last period ran out in the loop, and it
    // began a new period. After 30 seconds this one is still waiting.
    machine.Play();
    machine.Wait(30);
    EXPECT_EQ(machine.WrittenPlayCount(), machine.save.playCount - 1);
}

TEST_F(SaveManagerTest, AFailedWriteIsLoggedAndToldOnceAndTriedAgain) {
    const LogWatch log;
    int told = 0;
    StartAndWrite();
    machine.manager->OnWriteFailed.Subscribe(*machine.manager, [&] { ++told; });
    machine.files.readOnly = true;
    machine.Play();
    const int changes = machine.files.ChangeCount();
    machine.Wait(60);
    // Nor does the background make it try every frame.
    App().SetFocused(false);
    machine.Play();
    machine.Wait(60);
    EXPECT_EQ(machine.WrittenPlayCount(), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(machine.manager->IsWriteFailing());
    // Bounds the attempts over 120 seconds, so retries must come seconds apart and not with every
    // frame.
    EXPECT_LT(machine.files.ChangeCount() - changes, 60);

    machine.files.readOnly = false;
    // A retry comes well before a whole period has passed, and it writes both missed plays, from 1
    // to 3.
    machine.Wait(6);
    EXPECT_EQ(machine.WrittenPlayCount(), 3);
    EXPECT_FALSE(machine.manager->IsWriteFailing());

    // Failing again, after a success, is news again.
    machine.files.readOnly = true;
    machine.Play();
    // The game is still out of focus, so one frame is enough for the attempt.
    machine.Step();
    EXPECT_EQ(told, 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(SaveManagerTest, EveryDamagedSaveIsKept) {
    const LogWatch log;
    // The damage ranges from missing or cut-off text to wrong types, numbers that do not fit and
    // very deep nesting. Cut down to 32 bits, 4294967296 would pass for 0.
    const std::string texts[] = {
        "",
        R"({"playCount":1)",
        "[]",
        R"({"playCount":7,"sessionCount":"many"})",
        R"({"playCount":4294967296})",
        R"({"currencies":[{"quantity":1.5}]})",
        R"({"season":null})",
        R"({"gears":{}})",
        std::string(100'000, '['),
    };
    Names expected;
    for (const char* version : {"1.0.0", "0.8.0"}) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(version + (": " + text.substr(0, 50)));
            machine.PutSave(version, text);
            expected.push_back(text);
            // Writes a new save where the damaged one was, which must not disturb those set aside.
            StartAndWrite();
            EXPECT_TRUE(machine.info.WasDamaged);
            EXPECT_FALSE(machine.info.IsReturningPlayer || machine.info.HasMigrated);
        }
    }
    // Nine texts under two versions make 18 files, numbered on without reusing a name.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::string name = "save.json.aside-" + std::to_string(i + 1);
        // WasRead tells the empty save that was kept from a file that is missing.
        EXPECT_TRUE(machine.files.Read(name).WasRead() && machine.File(name) == expected[i]) << name;
    }
}

TEST_F(SaveManagerTest, ASaveThatCannotBeSetAsideIsNotOverwritten) {
    const LogWatch log;
    machine.PutSave("1.0.0", R"({"playCount":99})");
    machine.files.unreadable.insert("save.json");
    // Makes the attempt to set the save aside fail, so that it stays where it is.
    machine.files.InjectFault(FileFault::Fail, 1);
    machine.Start();
    EXPECT_TRUE(machine.info.WasDamaged);

    // This second attempt fails too, and Save must then refuse instead of writing over the old
    // text.
    machine.files.InjectFault(FileFault::Fail, 1);
    machine.Play();
    EXPECT_FALSE(machine.manager->Save());
    EXPECT_EQ(machine.files.Names(), (Names{"appinfo.json", "save.json"}));

    machine.Quit();
    EXPECT_EQ(machine.File("save.json.aside-1"), R"({"playCount":99})");
    EXPECT_EQ(machine.WrittenPlayCount(), 1);
}

TEST_F(SaveManagerTest, AnUnreadableVersionFileCostsNothing) {
    const LogWatch log;
    // The last text names 0.8.0, but not in the form the file uses. Taking it at its word would
    // start a migration and turn the 100 coins into 5.
    for (const char* text : {"", "{", "{}", R"({"Version":{"Major":0}})", R"({"Version":"0.8.0"})"}) {
        SCOPED_TRACE(text);
        machine.files.Put("appinfo.json", text);
        machine.files.Put("save.json", R"({"currencies":[{"id":"soft","quantity":100}]})");
        machine.Start();
        ASSERT_TRUE(machine.info.IsReturningPlayer && !machine.info.HasMigrated);
        EXPECT_EQ(machine.save.currencies.at(0).quantity, 100);
        EXPECT_EQ(machine.File("appinfo.json"), machine.AppInfo("1.0.0"));
    }
}

TEST_F(SaveManagerTest, AMalformedTimestampReadsAsNever) {
    const LogWatch log;
    machine.PutSave("1.0.0", R"({"chests":[{"lastTimestamp":"soon"},{"lastTimestamp":"03/07/2021 18:04:59"}]})");
    machine.Start();
    // Only the malformed field is emptied; its neighbour keeps its value.
    EXPECT_EQ(machine.save.chests.at(0).lastTimestamp, "");
    EXPECT_EQ(machine.save.chests.at(1).lastTimestamp, "03/07/2021 18:04:59");
}

TEST_F(SaveManagerTest, ADeletedSaveIsNotWrittenAgain) {
    StartAndWrite();
    // A pending play, a requested write, a finished period and a quit are each a reason to save,
    // and none may bring the file back.
    machine.Play();
    EXPECT_TRUE(machine.manager->DeleteSaveAndStopSaving());
    machine.manager->SaveAtEndOfFrame();
    machine.Wait(61);
    machine.Quit();
    EXPECT_EQ(machine.files.Names(), Names{"appinfo.json"});

    machine.Start();
    EXPECT_FALSE(machine.info.IsReturningPlayer || machine.info.WasDamaged);
}

}  // namespace
}  // namespace quenvald
