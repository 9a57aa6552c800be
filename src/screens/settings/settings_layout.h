/*
 * Declares the builder that adds the settings pop-up to a canvas and returns its controller.
 */
#pragma once

#include "screens/settings/settings_controller.h"

namespace quenvald {

SettingsController& AddSettingsPopUp(SceneObject& canvas);

}  // namespace quenvald
