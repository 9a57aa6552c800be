/*
 * Checks when preferences reach their JSON file, and what happens when that file cannot be read or
 * written. The tests change values through Prefs(), let frames pass with Step or Wait, and use
 * Launch or Quit to see what the next run finds. The in-memory files outlast a launch and can be
 * made read-only, unreadable or faulty.
 */
#include "platform/storage/preferences.h"

#include <gmock/gmock.h>

#include "support/log_watch.h"
#include "support/scene_test.h"

namespace quenvald {
namespace {

using PreferencesTest = SceneTest;

TEST_F(PreferencesTest, ChangesOutlastACrashAfterTheirFrameAndAQuitWithinIt) {
    Prefs().SetInt("Music", -3);
    Prefs().SetString("Name", "Zoë");
    Prefs().SetString("Bytes", "\xff");
    // One frame is enough for the changes to be written. Launching again without Quit plays the
    // crash.
    Step();
    Launch();
    EXPECT_EQ(Prefs().GetInt("Music", 1), -3);
    EXPECT_EQ(Prefs().GetString("Name"), "Zoë");
    // A value of the other type reads as if it were missing: the given default for a number,
    // nullopt for a string.
    EXPECT_EQ(Prefs().GetInt("Name", 1), 1);
    EXPECT_EQ(Prefs().GetString("Music"), std::nullopt);

    // No frame passes before Quit, so quitting has to write this change itself.
    Prefs().Remove("Bytes");
    Quit();
    EXPECT_EQ(files.Read("prefs.json").text, R"({"Music":-3,"Name":"Zoë"})");
}

TEST_F(PreferencesTest, NothingIsWrittenUnlessAValueReallyChanged) {
    files.Put("prefs.json", R"({"Music":1})");
    Launch();
    Prefs().SetInt("Music", 0);
    // Going from 1 to 0 and back within one frame ends at the value already in the file, so there
    // is nothing to write.
    Prefs().SetInt("Music", 1);
    Prefs().Remove("Unknown");
    Step();
    Quit();
    EXPECT_EQ(files.ChangeCount(), 0);
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedOnceAndRetriedAtLeisure) {
    const LogWatch log;
    files.readOnly = true;
    Prefs().SetInt("Music", 0);
    Wait(20);
    EXPECT_EQ(log.Count(LogLevel::Error, "prefs.json"), 1);
    EXPECT_LT(files.ChangeCount(), 20);

    files.readOnly = false;
    // The value is not set again, so a retry alone has to bring it to the file within this wait.
    Wait(6);
    EXPECT_EQ(files.Read("prefs.json").text, R"({"Music":0})");
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheDefaultsApply) {
    // Music is 0 wherever it appears, so reading the default 1 shows that nothing is kept from a
    // damaged file, even if only Fx is bad: 0.5 is no integer, and 4294967296 is 2^32, too large
    // for 32 bits.
    const std::string damaged[] = {"",
                                   R"({"Music":0)",
                                   "[0]",
                                   R"({"Music":0,"Fx":0.5})",
                                   R"({"Music":0,"Fx":4294967296})",
                                   std::string(100'000, '[')};
    int count = 0;
    for (const std::string& text : damaged) {
        files.Put("prefs.json", text);
        Launch();
        EXPECT_EQ(Prefs().GetInt("Music", 1), 1);
        const FileContents aside = files.Read("prefs.json.aside-" + std::to_string(++count));
        EXPECT_TRUE(aside.WasRead() && aside.text == text) << count;
    }
}

TEST_F(PreferencesTest, AnUnreadableFileIsNotOverwrittenWhenSettingItAsideFailsAtFirst) {
    files.Put("prefs.json", R"({"Music":0})");
    files.unreadable.insert("prefs.json");
    // The fault is spent on the first step, so the unreadable file is still in place afterwards.
    // It must be moved aside before Fx is written, or its Music value would be lost.
    files.InjectFault(FileFault::Fail, 1);
    Launch();
    Prefs().SetInt("Fx", 1);
    Step();
    EXPECT_EQ(files.Read("prefs.json.aside-1").text, R"({"Music":0})");
    EXPECT_EQ(files.Read("prefs.json").text, R"({"Fx":1})");
}

}  // namespace
}  // namespace quenvald
