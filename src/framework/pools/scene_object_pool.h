#pragma once

#include <vector>

#include "platform/scene/world.h"

namespace quenvald {

// Inactive copies of one template, taken out and put back instead of being built and destroyed. The scene owns them.
class SceneObjectPool final {
public:
    // Keeps its copies in a container of its own, under `root` or at the top of the scene.
    SceneObjectPool(Template recipe, SceneObject* root, int initialCount);
    // Keeps its copies directly under `parent`.
    SceneObjectPool(Template recipe, SceneObject& parent);

    // An active copy, still under the pool's parent. The caller places it.
    SceneObject& GetObject();
    void PutObject(SceneObject& instance);
    void GrowPool(int count);

    // How many copies are waiting.
    int Size() const { return static_cast<int>(_objects.size()); }
    SceneObject& ParentTransform() const { return *_parent; }

private:
    Template _template;
    Handle<SceneObject> _parent;
    std::vector<Handle<SceneObject>> _objects;
    std::size_t _made = 0;
};

}  // namespace quenvald
