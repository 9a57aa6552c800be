#pragma once

#include <memory>

#include "framework/catalog/database.h"
#include "framework/localization/localization_pool.h"

namespace quenvald {

// All that the content folder says in JSON, read and checked.
struct GameContent {
    LocalizationPool texts;
    std::shared_ptr<const DatabaseConfig> catalog;
};

// Throws a ContentError that lists what is wrong.
GameContent LoadGameContent();

}  // namespace quenvald
