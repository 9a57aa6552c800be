#include "framework/pools/scene_object_pool.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/app/per_application.h"

namespace quenvald {
namespace {

// Copies are numbered across all pools.
struct InstanceCounter {
    std::uint32_t id = 0;
};

}  // namespace

SceneObjectPool::SceneObjectPool(Template recipe, SceneObject* root, int initialCount)
    : _template(std::move(recipe)), _parent((root ? *root : SceneRoot()).AddChild("Pool_" + _template.name)) {
    GrowPool(initialCount);
}

SceneObjectPool::SceneObjectPool(Template recipe, SceneObject& parent)
    : _template(std::move(recipe)), _parent(parent) {}

SceneObject& SceneObjectPool::GetObject() {
    // Whoever clears the parent's children takes waiting copies with them.
    while (!_objects.empty() && (!_objects.back() || _objects.back()->IsDoomed())) {
        _objects.pop_back();
    }
    if (_objects.empty()) GrowPool(1);

    SceneObject& instance = *_objects.back();
    _objects.pop_back();
    instance.SetActive(true);
    return instance;
}

void SceneObjectPool::PutObject(SceneObject& instance) {
    instance.SetParent(_parent.Get(), SceneObject::Keep::LocalPlacement);
    instance.SetActive(false);
    _objects.emplace_back(instance);
}

void SceneObjectPool::GrowPool(int count) {
    for (int i = 0; i < count; ++i) {
        SceneObject& instance = InstantiateInactive(_template, &*_parent);
        instance.name = fmt::format("{0}_{1}", _template.name, ++PerApplication<InstanceCounter>().id);
        _objects.emplace_back(instance);
        ++_made;
    }
    // Room for every copy ever made, so that putting one back never allocates.
    if (_made > _objects.capacity()) _objects.reserve(std::max(_made, 2 * _objects.capacity()));
}

}  // namespace quenvald
