#pragma once

#include "platform/scene/scene_object.h"

namespace quenvald::kit {

// Each fills one page of the gallery, which is a column.
void BuildButtonsPage(SceneObject& page, SceneObject& popUps);
void BuildMetersPage(SceneObject& page, SceneObject& popUps);
void BuildListsPage(SceneObject& page, SceneObject& popUps);
void BuildIconsPage(SceneObject& page, SceneObject& popUps);

}  // namespace quenvald::kit
