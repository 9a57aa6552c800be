#pragma once

#include <string_view>

namespace quenvald {

// The language that the device is set to, as far as the game tells languages apart.
enum class SystemLanguage {
    English,
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    French,
    German,
    Hebrew,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Other,
};

// From the two codes of a locale, such as "zh" and "TW". The country may be empty.
SystemLanguage LanguageOfLocale(std::string_view language, std::string_view country);

// The user's first choice in the operating system, or English when there is none.
SystemLanguage DetectSystemLanguage();

}  // namespace quenvald
