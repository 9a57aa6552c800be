/*
 * Turns locale codes into the languages that the game tells apart. Detection looks at the first
 * preferred locale alone: if its language is not in the table the answer is Other, not the user's
 * second choice.
 */
#include "platform/app/system_language.h"

#include <memory>
#include <utility>

#include <SDL.h>

namespace quenvald {

SystemLanguage LanguageOfLocale(std::string_view language, std::string_view country) {
    using enum SystemLanguage;
    if (language == "zh") {
        if (country == "TW" || country == "HK" || country == "MO") return ChineseTraditional;
        // "zh" with "HK" is traditional, with "CN" simplified, and alone plain Chinese.
        return country.empty() ? Chinese : ChineseSimplified;
    }
    constexpr std::pair<std::string_view, SystemLanguage> Codes[] = {
        {"en", English},    {"ar", Arabic},  {"fr", French},   {"de", German}, {"he", Hebrew},
        {"id", Indonesian}, {"it", Italian}, {"ja", Japanese}, {"ko", Korean}, {"pt", Portuguese},
        {"ru", Russian},    {"es", Spanish}, {"th", Thai}};
    for (const auto& [code, known] : Codes) {
        if (code == language) return known;
    }
    return Other;
}

SystemLanguage DetectSystemLanguage() {
    // SDL allocates the list as one block, so a single SDL_free releases it.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || !first->language) return SystemLanguage::English;
    return LanguageOfLocale(first->language, first->country ? first->country : "");
}

}  // namespace quenvald
