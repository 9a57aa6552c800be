#pragma once

#include <functional>
#include <vector>

#include "framework/context/context.h"
#include "framework/context/scene_names.h"
#include "framework/utilities/time_utils.h"
#include "support/service_test.h"

namespace quenvald {

// The real start-up and its services, leading into an empty menu in which a test adds just the clocks that it is about.
class BareMenuTest : public ServiceTest {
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
};

}  // namespace quenvald
