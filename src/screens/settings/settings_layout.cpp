/*
 * Builds the settings pop-up and wires its close button to Hide. The group must be in place before
 * SettingsController::Construct runs, since that initialises it through the pointer.
 */
#include "screens/settings/settings_layout.h"

#include "framework/sound/settings_group_layout.h"
#include "platform/kit/kit.h"

namespace quenvald {

SettingsController& AddSettingsPopUp(SceneObject& canvas) {
    const kit::PopUp popUp = kit::AddPopUp(canvas, "SettingsPopUp", "UI_Settings_Title");

    auto& view = popUp.root.Add<SettingsController>();
    view.settingsGroup = &AddSettingsGroup(popUp.body);
    popUp.close.onClick.Subscribe(view, &SettingsController::Hide);
    return view;
}

}  // namespace quenvald
