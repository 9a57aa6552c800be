#pragma once

#include "platform/scene/scene_object.h"

namespace quenvald {

// Visits the object's components that implement an interface, skipping any that has stopped running by its turn.
template <class Handler, class Visitor>
void ForEachRunning(const SceneObject& object, Visitor&& visit) {
    object.ForEachComponent([&](Component& component) {
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.IsActiveAndEnabled()) visit(*handler);
    });
}

template <class Handler>
bool HasRunning(const SceneObject& object) {
    bool found = false;
    ForEachRunning<Handler>(object, [&](Handler&) { found = true; });
    return found;
}

// This object or the nearest above it with a running handler, or null.
template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    while (object && !HasRunning<Handler>(*object)) {
        object = object->Parent();
    }
    return object;
}

}  // namespace quenvald
