/*
 * Builds a column of switch rows and puts a SettingsGroup on the same object. The rows are not yet
 * tied to any setting: the caller still has to call Initialize with a SoundManager.
 */
#include "framework/sound/settings_group_layout.h"

#include "platform/kit/containers.h"
#include "platform/kit/controls.h"

namespace quenvald {

SettingsGroup& AddSettingsGroup(SceneObject& parent) {
    RectTransform& column = kit::FillWidth(AddElement(parent, "SettingsGroup").SetWidth(520));
    kit::AsColumn(column, kit::Gap::Medium, {});

    auto& group = column.Add<SettingsGroup>();
    // Initialize dereferences all three toggles, so they must be set before it runs.
    group.fxToggle = &kit::AddSwitchRow(column, "Sound", "icons/sound", "UI_Settings_Sound");
    group.musicToggle = &kit::AddSwitchRow(column, "Music", "icons/music", "UI_Settings_Music");
    group.vibrationToggle = &kit::AddSwitchRow(column, "Vibration", "icons/vibration", "UI_Settings_Vibration");
    return group;
}

}  // namespace quenvald
