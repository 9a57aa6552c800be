#pragma once

#include <string>
#include <vector>

#include "framework/localization/localization_pool.h"
#include "platform/app/system_language.h"
#include "platform/scene/component.h"

namespace quenvald {

// Owns the current language and answers look-ups. Only one lives, and it outlasts the scenes. A look-up never fails: a
// missing key shows as itself, and a missing language gives way to English. The game asks LocalizationManager.
class Localization final : public Component {
public:
    // Null until one has been created.
    static Localization* Instance();

    const LocalizationPool* actualPool = nullptr;
    // Those of the pool's first language, once GenerateKeyArray has run.
    std::vector<std::string> dictionnaryKeys;

    const std::string& Language() const { return _language; }
    void SetLanguage(std::string language);
    void SetLanguage(SystemLanguage language);
    // Takes the place of the device's language. Every look-up in the current language returns to it.
    void SetForcedLanguage(std::string language);

    std::string GetTranslation(const std::string& key);
    std::string GetTranslation(const std::string& key, const std::string& language) const;

    void GenerateKeyArray();

    void Created() override;

private:
    void Init();
    void TryToFindAPropperDeviceLanguage();
    bool DetermineIndex();

    std::string _language = EnglishCode;
    int _languageIndex = -1;
    std::string _forcedLanguage;
};

}  // namespace quenvald
