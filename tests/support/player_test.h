#pragma once

#include <string>

#include "framework/catalog/database.h"
#include "framework/context/service_locator.h"
#include "progression/catalog/database_config.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/gear/gear_registry.h"
#include "progression/profile/profile_setup.h"
#include "progression/rewards/reward_manager.h"
#include "progression/rewards/unlock_manager.h"
#include "progression/talents/talent_registry.h"
#include "progression/wallet/player_registry.h"
#include "support/game_test.h"

namespace quenvald {

// A new player of the real catalog, with registries that are apart from the game's: only the test listens to them.
class PlayerTest : public GameTest, public Trackable {
protected:
    PlayerTest() { CreateNewPlayer(profile, gear, catalog); }

    // Notes each raise of a signal in `heard`.
    template <class Signal>
    void Hear(Signal& signal, std::string word) {
        signal.Subscribe(*this, [this, word] { heard += word + " "; });
    }

    const Database& database = StartForCatalog();
    const DatabaseConfig& catalog = database.Current();
    PlayerProfile profile;
    GearRegistry gear{profile, database};
    PlayerRegistry wallet{profile, database};
    ChapterRegistry chapters{profile, database};
    TalentRegistry talents{profile, database};
    UnlockManager unlocks{wallet, chapters, database};
    RewardManager rewards{wallet, gear, unlocks, database};
    std::string heard;

private:
    const Database& StartForCatalog() {
        Start();
        return *FindComponent<ServiceLocator>()->Resolve<Database>();
    }
};

}  // namespace quenvald
