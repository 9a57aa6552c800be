#pragma once

#include "platform/ui/rect_transform.h"
#include "screens/home/difficulty_selector.h"

namespace quenvald {

// It fits the body of a pop-up.
inline constexpr Vec2 DifficultySelectorSize{540, 88};

// Its buttons are named Easy, Medium and Hard.
TowerDifficultyViewController& AddDifficultySelector(SceneObject& parent);

}  // namespace quenvald
