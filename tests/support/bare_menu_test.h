#pragma once

#include <functional>
#include <vector>

#include "framework/catalog/database.h"
#include "framework/context/context.h"
#include "framework/context/scene_names.h"
#include "framework/context/service_locator.h"
#include "framework/save/save_records.h"
#include "framework/save/save_text.h"
#include "framework/utilities/time_utils.h"
#include "platform/storage/data_folder.h"
#include "progression/catalog/database_config.h"
#include "progression/wallet/player_registry.h"
#include "support/game_test.h"

namespace quenvald {

// The real start-up and its services, leading into an empty menu in which a test adds just the clocks that it is about.
class BareMenuTest : public GameTest, public Trackable {
protected:
    // Long enough for the server to be asked again and to answer.
    static constexpr float ServerPoll = 2.2f;

    void StartInMenu() {
        Start();
        for (const char* scene : {SceneNames::MainMenu, SceneNames::Campaign}) {
            TheWorld().DefineScene(scene, [](SceneObject& root) { root.AddChild("Context").Add<Context>(); });
        }
        Wait(0.2f);
    }

    // Quits, stays away and comes back. The save may have changed meanwhile.
    void ComeBackAfter(TimeSpan absence, const std::function<void(PlayerSave_0_5&)>& edit = {}) {
        Quit();
        if (edit) {
            PlayerSave_0_5 save = Saved();
            edit(save);
            ASSERT_FALSE(DataFolder(files).Replace("save.json", WriteSaveText(save)));
        }
        AdvanceClocks(absence);
        StartInMenu();
    }

    PlayerSave_0_5 Saved() { return ReadSaveText<PlayerSave_0_5>(DataFolder(files).Read("save.json").text); }

    template <class T>
    static T& Service() {
        return *FindComponent<ServiceLocator>()->Resolve<T>();
    }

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
