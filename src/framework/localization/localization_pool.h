#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quenvald {

struct ContentFile;

inline const std::string EnglishCode = "EN";

// The texts of one language.
struct LocalizationDictionaries {
    // In capitals: "EN", "ZH-CN".
    std::string language;
    // Whether it can become the current language.
    bool isIncluded = true;
    std::unordered_map<std::string, std::string> dictionaries;
    // In the order in which they were written.
    std::vector<std::string> keys;

    // Null for a key that is not there.
    const std::string* Find(const std::string& key) const;
};

// Every text that the player reads. Each language is a folder of content/text, named by its code in lower case, and
// each feature adds a file of its own to it:
//
//     { "UI_Tower_Number": "Tower {0}" }
struct LocalizationPool {
    std::vector<LocalizationDictionaries> localizationDictionaries;

    // Null for a language that is not there.
    const LocalizationDictionaries* FindLanguage(std::string_view language) const;

    // Whether there is an English text for the key.
    bool HasKey(const std::string& key) const;
};

// The running application's texts. Throws a ContentError that names the file and the key of every fault.
LocalizationPool LoadLocalizationPool();

// The same from files with paths such as "text/en/common.json". English must be there, and comes first.
LocalizationPool ReadLocalizationPool(const std::vector<ContentFile>& files);

}  // namespace quenvald
