#pragma once

#include "framework/sound/settings_group.h"

namespace quenvald {

// Three rows, as wide as the column that they are added to. The switches are named Sound, Music and Vibration.
SettingsGroup& AddSettingsGroup(SceneObject& parent);

}  // namespace quenvald
