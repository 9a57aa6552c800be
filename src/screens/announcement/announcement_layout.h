/*
 * Declares the function that builds the announcement pop-up under a canvas.
 */
#pragma once

#include "screens/announcement/announcement_controller.h"

namespace quenvald {

AnnouncementController& AddAnnouncementPopUp(SceneObject& canvas);

}  // namespace quenvald
