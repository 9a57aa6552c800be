/*
 * Checks that replacing a file through DataFolder leaves either the old or the new text whole,
 * whatever fault interrupts it, and that the in-memory and on-disk file systems behave alike. The
 * in-memory tests arm a fault at a numbered step, run an operation and restart the files before
 * reading what survived. The disk tests work in temporary folders and leave size limits and sudden
 * deaths to child processes, so the test process keeps its own limits. Operations return an error
 * code that is false on success, so EXPECT_FALSE around one means that it worked.
 */
#include "platform/storage/data_folder.h"

#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "platform/core/errors.h"
#include "platform/storage/disk_file_system.h"
#include "platform/storage/memory_file_system.h"
#include "support/temporary_folder.h"

namespace quenvald {
namespace {

using namespace testing;

TEST(DataFolderTest, AReplacedFileIsWholeWhereverAFaultStrikes) {
    // Replace has to reach each step counted here, because the test asserts that the fault struck.
    // If Replace came to take fewer steps, the last round would fail that assertion.
    constexpr int Steps = 4;
    for (const FileFault fault : {FileFault::Fail, FileFault::Kill, FileFault::PowerCut}) {
        for (int step = 1; step <= Steps; ++step) {
            SCOPED_TRACE(Message() << "fault " << static_cast<int>(fault) << " at step " << step);
            MemoryFileSystem files;
            files.Put("save", "old text");
            files.InjectFault(fault, step);
            const std::error_code error = DataFolder(files).Replace("save", "new text");
            ASSERT_TRUE(files.FaultHasStruck());
            files.Restart();

            // At step 4 the new name is already in place, so Fail and Kill leave the new text
            // there, while a power cut still brings back the old one. Fail at step 4 therefore
            // returns an error although the new text can be read.
            const bool renameHeld = step == Steps && fault != FileFault::PowerCut;
            EXPECT_EQ(files.Read("save").text, renameHeld ? "new text" : "old text");
            // Only after Fail does the program run on, so only then are the returned error and the
            // clearing away of other files checked.
            if (fault != FileFault::Fail) continue;
            EXPECT_TRUE(error);
            EXPECT_THAT(files.Names(), ElementsAre("save"));
        }
    }
}

TEST(DataFolderTest, APowerCutKeepsWhatWasReplacedAndLosesWhatWasOnlyWritten) {
    MemoryFileSystem files;
    DataFolder folder(files);
    files.Put("careless", "old");
    files.Write("careless", "new");
    ASSERT_FALSE(folder.Replace("careful", "new"));

    // The power goes at the first step of the next Replace, which still returns no error. Only the
    // reads after Restart show what was lost.
    files.InjectFault(FileFault::PowerCut, 1);
    ASSERT_FALSE(folder.Replace("careful", "too late"));
    files.Restart();
    EXPECT_EQ(folder.Read("careful").text, "new");
    EXPECT_EQ(folder.Read("careless").text, "old");
}

TEST(DataFolderTest, BehavesAlikeInMemoryAndOnDisk) {
    const TemporaryFolder temporary;
    // The temporary folder has no such path in it, so the disk file system has to create the chain
    // of folders itself.
    DiskFileSystem disk(temporary.Path() + "/not/there/yet");
    MemoryFileSystem memory;
    for (IFileSystem* files : std::initializer_list<IFileSystem*>{&disk, &memory}) {
        DataFolder folder(*files);
        EXPECT_TRUE(folder.Read("save").IsAbsent());
        // Setting aside a missing file is an error, whereas removing one succeeds, as the last
        // line of the loop shows.
        EXPECT_TRUE(folder.SetAside("save"));

        // Zero bytes would cut the text short wherever it was handled as a C string.
        const std::string longText(100'000, '\0');
        EXPECT_FALSE(folder.Replace("save", longText));
        EXPECT_FALSE(folder.SetAside("save"));
        EXPECT_FALSE(folder.Replace("save", "a longer text"));
        EXPECT_FALSE(folder.Replace("save", ""));
        // An empty file counts as read, not as absent. The two appends build on it, which is why
        // the second copy set aside holds "ab".
        EXPECT_TRUE(folder.Read("save").WasRead());
        EXPECT_FALSE(folder.Append("save", "a"));
        EXPECT_FALSE(folder.Append("save", "b"));
        EXPECT_FALSE(folder.SetAside("save"));
        EXPECT_FALSE(folder.Exists("save"));
        EXPECT_EQ(folder.Read("save.aside-1").text, longText);
        EXPECT_EQ(folder.Read("save.aside-2").text, "ab");

        EXPECT_FALSE(folder.Remove("save.aside-2"));
        EXPECT_FALSE(folder.Exists("save.aside-2"));
        EXPECT_FALSE(folder.Remove("save.aside-2"));
    }
}

TEST(DiskFileSystemTest, AnUnreadableFileIsNotAbsent) {
    const TemporaryFolder temporary;
    // A directory under the file's name makes the read fail although the name exists, so the
    // result must be neither read nor absent.
    std::filesystem::create_directory(temporary.Path() + "/save");
    const FileContents contents = DiskFileSystem(temporary.Path()).Read("save");
    EXPECT_FALSE(contents.WasRead());
    EXPECT_FALSE(contents.IsAbsent());
}

TEST(DiskFileSystemDeathTest, AFullDiskIsReportedAndSpoilsNothing) {
    const TemporaryFolder temporary;
    DiskFileSystem disk(temporary.Path());
    DataFolder folder(disk);
    ASSERT_FALSE(folder.Replace("save", "old"));

    const auto bothFail = [&] {
        const rlimit tenBytes{10, 10};
        // Writing past the limit raises SIGXFSZ, which ends the process by default. Once it is
        // ignored, the write fails with an error that the folder can report.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tenBytes);
        return folder.Replace("save", "more than ten bytes") && folder.Append("save", "more than ten bytes");
    };
    // The exit code is 1 only if both calls returned an error. The limit dies with the child,
    // while the files it left are checked here: had a part of the appended text stayed, "save"
    // would no longer read "old".
    EXPECT_EXIT(std::_Exit(bothFail()), ExitedWithCode(1), "");
    EXPECT_EQ(folder.Read("save").text, "old");
    EXPECT_FALSE(folder.Exists("save.tmp"));
}

TEST(DiskFileSystemDeathTest, OneGameAtATimeHoldsTheFolderUntilItDies) {
    const TemporaryFolder temporary;
    const auto holdAndDie = [&] {
        const DiskFileSystem killed(temporary.Path());
        // SIGKILL lets no destructor run, so the hold on the folder must end with the process
        // itself, or opening it below would fail.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(holdAndDie(), KilledBySignal(SIGKILL), "");

    DiskFileSystem first(temporary.Path());
    // The second attempt shows that a refused opening does not release the first one's hold. The
    // added "/." shows that the same folder is recognised under another spelling.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT([&] { DiskFileSystem second(temporary.Path() + "/."); },
                    ThrowsMessage<StartupError>(HasSubstr("already running")));
    }
    EXPECT_FALSE(DataFolder(first).Replace("save", "text"));
    EXPECT_THROW(DiskFileSystem(temporary.Path() + "/save"), StartupError);
}

}  // namespace
}  // namespace quenvald
