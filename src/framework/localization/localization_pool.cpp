/*
 * Builds the pool of texts from JSON files, one table for each language. LoadLocalizationPool
 * gathers the files from disk and hands them to ReadLocalizationPool, which groups them by folder
 * and reads each group into a table. Faults are collected along the way and thrown together at the
 * end, so one run reports those of several files.
 */
#include "framework/localization/localization_pool.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "framework/catalog/content_loader.h"
#include "framework/catalog/record_reader.h"
#include "platform/core/errors.h"
#include "platform/storage/content.h"

namespace quenvald {
namespace {

namespace fs = std::filesystem;

// Only the folder directly above the file counts: "text/zh-cn/shop.json" gives "ZH-CN".
std::string LanguageOf(const ContentFile& file) {
    std::string code = fs::path(file.path).parent_path().filename();
    // The parameter is unsigned because std::toupper is undefined for negative values, which a
    // plain char may hold.
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return code;
}

void ReadTexts(RecordReader& in, const std::string& path, LocalizationDictionaries& table,
               std::map<std::string, std::string>& fileOfKey) {
    for (const std::string& key : in.FieldNames()) {
        // The map spans all files of one language, so a key may recur in another language but not
        // in a second file of this one. A failed emplace keeps the earlier path, which the message
        // then names.
        if (!fileOfKey.emplace(key, path).second) in.faults.Add(key, "duplicate of a text in " + fileOfKey[key]);
        in.Field(key, table.dictionaries[key]);
        table.keys.push_back(key);
    }
}

LocalizationDictionaries ReadLanguage(const std::string& language, const std::vector<const ContentFile*>& files,
                                      std::vector<std::string>& faults) {
    LocalizationDictionaries table;
    table.language = language;
    std::map<std::string, std::string> fileOfKey;
    for (const ContentFile* file : files) {
        try {
            ContentLoader::LoadRecord(*file, {},
                                      [&](RecordReader& in) { ReadTexts(in, file->path, table, fileOfKey); });
        } catch (const ContentError& error) {
            // Noted rather than passed on, so that the remaining files are still read and their
            // faults reported as well.
            faults.emplace_back(error.what());
        }
    }
    return table;
}

}  // namespace

const std::string* LocalizationDictionaries::Find(const std::string& key) const {
    const auto found = dictionaries.find(key);
    return found == dictionaries.end() ? nullptr : &found->second;
}

// The result must point into the vector itself, since Localization computes an index from it. It
// is invalid once the vector is changed.
const LocalizationDictionaries* LocalizationPool::FindLanguage(std::string_view language) const {
    const auto found = std::ranges::find(localizationDictionaries, language, &LocalizationDictionaries::language);
    return found == localizationDictionaries.end() ? nullptr : &*found;
}

bool LocalizationPool::HasKey(const std::string& key) const {
    const LocalizationDictionaries* english = FindLanguage(EnglishCode);
    return english && english->Find(key);
}

LocalizationPool LoadLocalizationPool() {
    const fs::path folder = Content::PathOf("text");
    std::vector<ContentFile> files;
    std::error_code ignored;
    // With the error code, a folder that can't be opened yields no entries instead of throwing
    // here; ReadLocalizationPool then reports the missing English texts.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, ignored)) {
        if (entry.path().extension() != ".json") continue;
        const std::string path = "text" / entry.path().lexically_relative(folder);
        files.push_back({path, Content::Read(path)});
    }
    // Directory order is unspecified. Sorting makes the order of keys, and which file a duplicate
    // is blamed on, the same on each run.
    std::ranges::sort(files, {}, &ContentFile::path);
    return ReadLocalizationPool(files);
}

LocalizationPool ReadLocalizationPool(const std::vector<ContentFile>& files) {
    std::map<std::string, std::vector<const ContentFile*>> filesOfLanguage;
    for (const ContentFile& file : files) {
        // These pointers refer to the caller's vector, which must stay unchanged until the tables
        // are read.
        filesOfLanguage[LanguageOf(file)].push_back(&file);
    }

    std::vector<std::string> faults;
    if (!filesOfLanguage.contains(EnglishCode)) faults.emplace_back("text/en: there are no English texts");
    LocalizationPool pool;
    auto& tables = pool.localizationDictionaries;
    for (const auto& [language, itsFiles] : filesOfLanguage) {
        // The map yields codes alphabetically, so DE, EN, FR become EN, DE, FR. GenerateKeyArray
        // relies on the front table for its keys.
        tables.insert(language == EnglishCode ? tables.begin() : tables.end(),
                      ReadLanguage(language, itsFiles, faults));
    }
    if (!faults.empty()) throw ContentError(fmt::to_string(fmt::join(faults, "\n")));
    return pool;
}

}  // namespace quenvald
