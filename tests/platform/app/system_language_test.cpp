/*
 * Sets the process's locale variables and checks the language that is detected from them.
 */
#include "platform/app/system_language.h"

#include <cstdlib>
#include <utility>

#include <gtest/gtest.h>

namespace quenvald {
namespace {

TEST(SystemLanguageTest, FollowsTheUsersLocale) {
    using enum SystemLanguage;
    // A value inherited from the surroundings could otherwise sway the rows below.
    unsetenv("LANGUAGE");
    // Chinese is told apart by region, an unlisted language gives Other, and an empty or C locale
    // falls back to English.
    const std::pair<const char*, SystemLanguage> cases[] = {{"pt_BR.UTF-8", Portuguese},
                                                            {"zh_CN.UTF-8", ChineseSimplified},
                                                            {"zh_TW", ChineseTraditional},
                                                            {"fi_FI", Other},
                                                            {"", English},
                                                            {"C.UTF-8", English}};
    for (const auto& [locale, language] : cases) {
        setenv("LANG", locale, 1);
        EXPECT_EQ(DetectSystemLanguage(), language) << locale;
    }
}

}  // namespace
}  // namespace quenvald
