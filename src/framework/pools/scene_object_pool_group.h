#pragma once

#include <string>
#include <unordered_map>

#include "framework/pools/scene_object_pool.h"

namespace quenvald {

// One pool for each template that is asked for. It remembers where each copy came from, so it takes any of them back.
// Templates are told apart by their address, and must outlive the group.
class SceneObjectPoolGroup final {
public:
    explicit SceneObjectPoolGroup(std::string containerName);

    SceneObjectPool& GetPool(const Template& recipe);
    SceneObject& GetInstance(const Template& recipe);
    // Throws for an object that this group has not handed out, or has taken back already.
    void PutInstance(SceneObject& instance);

    void AddInactiveInstances(const Template& recipe) { GetPool(recipe).GrowPool(1); }
    int PoolSize(const Template& recipe) { return GetPool(recipe).Size(); }

private:
    Handle<SceneObject> _poolContainer;
    std::unordered_map<const Template*, SceneObjectPool> _pools;
    // The pool of each copy that is out. An entry is nulled rather than erased, so a warm group allocates nothing.
    std::unordered_map<const SceneObject*, SceneObjectPool*> _instances;
};

}  // namespace quenvald
