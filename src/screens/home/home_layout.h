#pragma once

#include "screens/home/home_controller.h"

namespace quenvald {

class MenuNavigatorController;

// The badges on its shortcuts are handed to the navigation bar, which keeps them up to date.
HomeController& AddHomeScreen(SceneObject& tabArea, MenuNavigatorController& navigator);

}  // namespace quenvald
