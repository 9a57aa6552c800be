/*
 * Pairs each copy taken by GetInstance with its pool, and uses that entry up in PutInstance to
 * find the way back. Pools start empty and grow on demand.
 */
#include "framework/pools/scene_object_pool_group.h"

namespace quenvald {

SceneObjectPoolGroup::SceneObjectPoolGroup(std::string containerName)
    : _poolContainer(SceneRoot().AddChild(std::move(containerName))) {}

SceneObjectPool& SceneObjectPoolGroup::GetPool(const Template& recipe) {
    return _pools.try_emplace(&recipe, recipe, _poolContainer.Get(), 0).first->second;
}

SceneObject& SceneObjectPoolGroup::GetInstance(const Template& recipe) {
    SceneObjectPool& pool = GetPool(recipe);
    SceneObject& instance = pool.GetObject();
    _instances[&instance] = &pool;
    return instance;
}

void SceneObjectPoolGroup::PutInstance(SceneObject& instance) {
    // An unknown object gets a fresh null entry here, so it throws just like a second return of
    // the same copy, before the pool is touched.
    SceneObjectPool* pool = std::exchange(_instances[&instance], nullptr);
    if (!pool) throw std::logic_error(instance.Path() + " is not out of this pool group");
    pool->PutObject(instance);
}

}  // namespace quenvald
