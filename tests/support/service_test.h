#pragma once

#include "framework/catalog/database.h"
#include "framework/save/save_records.h"
#include "framework/save/save_text.h"
#include "platform/storage/data_folder.h"
#include "playtest/game_service.h"
#include "progression/catalog/database_config.h"
#include "progression/wallet/player_registry.h"
#include "support/game_test.h"

namespace quenvald {

// The real game, with a way in to its services and its save.
class ServiceTest : public GameTest, public Trackable {
protected:
    PlayerSave_0_5 Saved() { return ReadSaveText<PlayerSave_0_5>(DataFolder(files).Read("save.json").text); }

    static const DatabaseConfig& Catalog() { return Service<Database>().Current(); }
    static PlayerRegistry& Wallet() { return Service<PlayerRegistry>(); }
    static int Balance(const std::string& currencyId) { return Wallet().PlayerProfile().GetCurrency(currencyId); }

    // For a case that the content does not have. The change lasts until the game quits.
    template <class Record>
    static Record& Redesign(const Record& record) {
        return const_cast<Record&>(record);
    }
};

}  // namespace quenvald
