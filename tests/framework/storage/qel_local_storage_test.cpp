/*
 * Saves values through the local storage and reads the raw preferences beside them, so that both
 * the round trip and the stored form are pinned down. Single values go under the prefix
 * "LocalStorage.", while string arrays use the key as given. Arrays that can't be read give an
 * empty list and one logged error.
 */
#include "framework/storage/qel_local_storage.h"

#include "platform/storage/preferences.h"
#include "support/log_watch.h"
#include "support/scene_test.h"

namespace quenvald {
namespace {

using LocalStorageTest = SceneTest;
using Texts = std::vector<std::string>;

TEST_F(LocalStorageTest, ZeroAndNothingRemoveTheKey) {
    QelLocalStorage::SaveInt("AppLaunchCount", 3);
    EXPECT_EQ(Prefs().GetInt("LocalStorage.AppLaunchCount"), 3);
    EXPECT_FALSE(QelLocalStorage::IsFirstAppLaunch());
    QelLocalStorage::SaveInt("AppLaunchCount", 0);
    EXPECT_FALSE(Prefs().Has("LocalStorage.AppLaunchCount"));

    QelLocalStorage::SaveString("Name", "");
    EXPECT_EQ(QelLocalStorage::GetString("Name"), "");
    QelLocalStorage::SaveString("Name", std::nullopt);
    EXPECT_FALSE(Prefs().Has("LocalStorage.Name"));
}

TEST_F(LocalStorageTest, ArraysAreStoredWithTheirLengthsInUtf16Units) {
    const std::string longest(255, 'x');
    // The emoji counts as two UTF-16 units though it takes four bytes in UTF-8, and the last text
    // of that row is the separator itself.
    const std::pair<Texts, std::string> cases[] = {
        {{}, "Aw==|"},
        {{""}, "AwA=|"},
        {{"ab", "xyz"}, "AwID|abxyz"},
        {{"é", "😀", "|"}, "AwECAQ==|é😀|"},
        {{longest}, "A/8=|" + longest},
    };
    for (const auto& [texts, stored] : cases) {
        EXPECT_TRUE(QelLocalStorage::SetStringArray("Key", texts));
        EXPECT_EQ(Prefs().GetString("Key"), stored);
        EXPECT_EQ(QelLocalStorage::GetStringArray("Key"), texts);
    }

    const LogWatch log;
    // One text of 256 units refuses the whole array, and the value from the last case above stays
    // stored.
    EXPECT_FALSE(QelLocalStorage::SetStringArray("Key", {"a", longest + "x"}));
    EXPECT_EQ(log.Count(LogLevel::Error, "longer than 255"), 1);
    EXPECT_EQ(QelLocalStorage::GetStringArray("Key"), Texts{longest});
}

TEST_F(LocalStorageTest, ACorruptArrayReadsAsEmpty) {
    // A missing key is empty too.
    EXPECT_EQ(QelLocalStorage::GetStringArray("Key"), Texts{});
    for (const char* stored : {"AwID", "|", "Aw|", "A?ID|abxyz", "====|", "AwID|abxy", "AwE=|😀", "AgID|abxyz"}) {
        const LogWatch log;
        Prefs().SetString("Key", stored);
        EXPECT_EQ(QelLocalStorage::GetStringArray("Key"), Texts{}) << stored;
        const bool isOtherType = std::string_view(stored).starts_with("Ag");
        EXPECT_EQ(log.Count(LogLevel::Error, isOtherType ? "Key is not a string array" : "Corrupt"), 1) << stored;
    }
}

}  // namespace
}  // namespace quenvald
