#pragma once

#include "platform/scene/scene_object.h"

namespace quenvald::TransformUtils {

// The children go at the end of the frame; any that are added in the meantime stay.
inline void RemoveAllChildren(SceneObject& parent) {
    for (const auto& child : parent.Children()) {
        child->Destroy();
    }
}

}  // namespace quenvald::TransformUtils
