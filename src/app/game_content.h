#pragma once

#include <memory>
#include <vector>

#include "framework/catalog/content_loader.h"
#include "framework/catalog/database.h"
#include "framework/localization/localization_pool.h"
#include "services/service_settings.h"

namespace quenvald {

// All that the content folder says in JSON, read and checked.
struct GameContent {
    LocalizationPool texts;
    std::shared_ptr<const DatabaseConfig> catalog;
    // With the catalog of every variant, whichever this player is in.
    ServiceSettings settings;
};

// Throws a ContentError that lists what is wrong.
GameContent LoadGameContent();

// The files of content/catalog, in the order of their names.
std::vector<ContentFile> ReadCatalogFiles();

// The catalog that these files hold, then the variant that each patch makes of it, all checked against the texts and
// against the running application's pictures and sounds. Throws a ContentError that lists what is wrong.
std::vector<std::shared_ptr<const DatabaseConfig>> LoadCatalogs(const std::vector<ContentFile>& files,
                                                                const LocalizationPool& texts,
                                                                const std::vector<ContentFile>& patches = {});

}  // namespace quenvald
