/*
 * Keeps the current language as an index into the pool's tables and looks keys up in that table.
 * Both forms of SetLanguage, as well as SetForcedLanguage through Init, end in
 * TryToFindAPropperDeviceLanguage, which settles the index or falls back to English. The pool must
 * be assigned before a language can take effect, since without it the index stays at -1 and
 * look-ups return the key.
 */
#include "framework/localization/localization.h"

#include "platform/app/application.h"
#include "platform/app/per_application.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace quenvald {
namespace {

// The codes are in capitals because FindLanguage compares exactly with the pool's upper-case
// codes. A language outside the list, English included, gives "EN".
std::string CodeOf(SystemLanguage language) {
    using enum SystemLanguage;
    static constexpr std::pair<SystemLanguage, const char*> Codes[] = {
        {Arabic, "AR"},
        {Chinese, "ZH-CN"},
        {ChineseSimplified, "ZH-CN"},
        {ChineseTraditional, "ZH-TW"},
        {French, "FR"},
        {German, "DE"},
        {Hebrew, "HE"},
        {Indonesian, "ID"},
        {Italian, "IT"},
        {Japanese, "JA"},
        {Korean, "KO"},
        {Portuguese, "PT"},
        {Russian, "RU"},
        {Spanish, "ES"},
        {Thai, "TH"},
    };
    for (const auto& [known, code] : Codes) {
        if (known == language) return code;
    }
    return EnglishCode;
}

}  // namespace

Localization* Localization::Instance() {
    return PerApplication<Handle<Localization>>().Get();
}

void Localization::Created() {
    // A second instance takes its whole object down with it and never registers, so the first one
    // keeps its language and pool.
    if (Instance()) {
        Object().Destroy();
        return;
    }
    PerApplication<Handle<Localization>>() = this;
    Init();
    if (!Object().IsInside(TheWorld().LastingRoot())) Object().KeepAcrossScenes();
}

void Localization::SetLanguage(std::string language) {
    _language = std::move(language);
    TryToFindAPropperDeviceLanguage();
}

void Localization::SetLanguage(SystemLanguage language) {
    SetLanguage(CodeOf(language));
}

void Localization::SetForcedLanguage(std::string language) {
    _forcedLanguage = std::move(language);
    Init();
}

std::string Localization::GetTranslation(const std::string& key) {
    // With a forced language, this undoes an earlier SetLanguage: after forcing "EN" and setting
    // "DE", the next look-up is in English again.
    if (_languageIndex == -1 || !_forcedLanguage.empty()) Init();
    if (_languageIndex != -1) {
        const auto& texts = actualPool->localizationDictionaries.at(_languageIndex);
        if (const std::string* text = texts.Find(key)) return *text;
    }
    Log::Info("Key <color=cyan>{}</color> NOT founded", key);
    return key;
}

// Leaves the current language alone and ignores isIncluded. English steps in only for a missing
// table; a key missing from a table that exists comes back as itself. With neither table, the
// result is empty.
std::string Localization::GetTranslation(const std::string& key, const std::string& language) const {
    if (!actualPool) return key;
    const LocalizationDictionaries* table = actualPool->FindLanguage(language);
    if (!table) {
        Log::Info("Language {} not founded switch to English", language);
        table = actualPool->FindLanguage(EnglishCode);
    }
    if (!table) {
        Log::Info("English not found");
        return {};
    }
    if (const std::string* text = table->Find(key)) return *text;
    Log::Info("Key <color=cyan>{}</color> not founded for language {}", key, language);
    return key;
}

void Localization::GenerateKeyArray() {
    if (!actualPool || actualPool->localizationDictionaries.empty()) return;
    dictionnaryKeys = actualPool->localizationDictionaries.front().keys;
}

void Localization::Init() {
    SetLanguage(_forcedLanguage.empty() ? CodeOf(App().settings.systemLanguage) : _forcedLanguage);
}

void Localization::TryToFindAPropperDeviceLanguage() {
    if (!actualPool) {
        Log::Info("NO LOCALIZATION POOL FOUND");
        return;
    }
    if (DetermineIndex()) return;
    _language = EnglishCode;
    if (!DetermineIndex()) Log::Info("ENGLISH NOT FOUND IN THE LOCALIZATION POOL");
}

// On failure the old index stays in place, so the caller must try English next. A table that is
// present but not included counts as a failure too.
bool Localization::DetermineIndex() {
    const LocalizationDictionaries* table = actualPool->FindLanguage(_language);
    if (!table || !table->isIncluded) return false;
    // FindLanguage returns a pointer into this same vector, so the difference is the position: the
    // second table gives 1. Reordering the tables afterwards would make the index name another
    // language.
    _languageIndex = static_cast<int>(table - actualPool->localizationDictionaries.data());
    return true;
}

}  // namespace quenvald
