/*
 * Turns the content folder into one checked GameContent: texts and settings first, then the plain
 * catalog and a patched one for each experiment variant. The texts come first because CatalogRules
 * checks the records' text keys against them.
 */
#include "app/game_content.h"

#include <algorithm>
#include <filesystem>

#include "app/content_files.h"
#include "platform/graphics/picture_library.h"
#include "platform/storage/content.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/progression_kinds.h"
#include "run/run_kinds.h"
#include "screens/screen_kinds.h"

namespace quenvald {
namespace {

ContentRules CatalogRules(const LocalizationPool& texts) {
    ContentRules rules;
    AddProgressionKinds(rules.kinds);
    AddRunKinds(rules.kinds);
    AddScreenKinds(rules.kinds);
    // The texts are held by reference and must outlive the rules, which here are a temporary
    // within the one call that uses them.
    rules.hasText = [&texts](const std::string& key) { return texts.HasKey(key); };
    rules.hasPicture = [](const std::string& picture) { return Pictures().Exists(picture); };
    rules.hasSound = [](const std::string& sound) { return Content::Exists("sound/" + sound + ".json"); };
    return rules;
}

}  // namespace

GameContent LoadGameContent() {
    CheckContentFiles();
    GameContent content;
    content.texts = LoadLocalizationPool();
    content.settings = LoadServiceSettings();

    // These pointers lead into content.settings, so its experiment and variant lists must not grow
    // or shrink before the last loop has used them.
    std::vector<AbVariantData*> variants;
    std::vector<ContentFile> patches;
    for (AbExperimentData& experiment : content.settings.abTests.experiments) {
        for (AbVariantData& variant : experiment.variants) {
            variants.push_back(&variant);
            patches.push_back({variant.patchFile, Content::Read(variant.patchFile)});
        }
    }

    const auto catalogs = LoadCatalogs(ReadCatalogFiles(), content.texts, patches);
    content.catalog = catalogs.front();
    // The first catalog is the unpatched one, so variant i takes catalog i + 1: two experiments of
    // two variants give four patches and five catalogs, and variants[3] gets catalogs[4].
    for (std::size_t i = 0; i < variants.size(); ++i) {
        variants[i]->value = catalogs[i + 1];
    }
    return content;
}

std::vector<ContentFile> ReadCatalogFiles() {
    std::vector<ContentFile> files;
    std::error_code ignored;
    // With the error code, a folder that cannot be opened gives an empty list instead of a
    // filesystem exception.
    for (const auto& entry : std::filesystem::directory_iterator(Content::PathOf("catalog"), ignored)) {
        if (entry.path().extension() != ".json") continue;
        const std::string path = "catalog" / entry.path().filename();
        files.push_back({path, Content::Read(path)});
    }
    // A directory is listed in no fixed order, so only the sort makes the result the same on every
    // machine.
    std::ranges::sort(files, {}, &ContentFile::path);
    return files;
}

std::vector<std::shared_ptr<const DatabaseConfig>> LoadCatalogs(const std::vector<ContentFile>& files,
                                                                const LocalizationPool& texts,
                                                                const std::vector<ContentFile>& patches) {
    std::vector<std::shared_ptr<const DatabaseConfig>> catalogs;
    for (auto& records : ContentLoader::LoadCatalogs(files, CatalogRules(texts), patches)) {
        catalogs.push_back(std::make_shared<DatabaseConfig>(std::move(records)));
    }
    return catalogs;
}

}  // namespace quenvald
