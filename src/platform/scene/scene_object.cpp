/*
 * Keeps a tree of objects in which parents own their children, and works out placement and
 * activity down that tree. Setters store local values and only mark the branch below as moved; the
 * world matrix and depth are worked out when next read. Activity is instead pushed down at once:
 * RefreshActivity marks the branch, gathers the components concerned in a list that the world
 * holds, and then lets them catch up. Destroy only queues the object with the world.
 */
#include "platform/scene/scene_object.h"

#include <fmt/core.h>

#include "platform/app/application.h"
#include "platform/scene/world.h"

namespace quenvald {

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + '/' + name : name;
}

SceneObject& SceneObject::AddChild(std::string childName) {
    Adopt(std::make_unique<SceneObject>(std::move(childName)));
    SceneObject& child = *_children.back();
    // The new object has no components to tell, so copying the state is enough; without it a child
    // of an inactive object would count as active.
    child._activeInHierarchy = _activeInHierarchy;
    return child;
}

SceneObject* SceneObject::FindDescendant(std::string_view wanted) const {
    for (const auto& child : _children) {
        if (child->name == wanted) return child.get();
        if (SceneObject* found = child->FindDescendant(wanted)) return found;
    }
    return nullptr;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (!parent) parent = &SceneRoot();
    if (parent == _parent || _dying) return;
    // IsInside also holds for the object itself, so neither it nor a descendant can become its own
    // owner.
    if (parent->IsInside(*this)) throw std::logic_error(fmt::format("{} cannot move inside itself", Path()));

    // Read while the old parent still counts; after the move these would give the new placement.
    const Vec3 position = Position();
    const float rotation = Rotation();
    const Vec3 scale = WorldScale();
    parent->Adopt(LeaveParent());
    MarkMoved();
    if (keep == Keep::WorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 outer = parent->WorldScale();
        // World scale 6 under an outer scale of 2 gives local 3. A zero on any axis allows no
        // division, so the local scale then stays.
        if (outer.x != 0 && outer.y != 0 && outer.z != 0) SetLocalScale(scale / outer);
    }
    ForEachComponent([keep](Component& component) { component.ParentChanged(keep == Keep::WorldPlacement); });
    RefreshActivity();
}

std::size_t SceneObject::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    const auto self = std::find_if(siblings.begin(), siblings.end(), [&](const auto& o) { return o.get() == this; });
    return static_cast<std::size_t>(self - siblings.begin());
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = _parent->_children;
    std::unique_ptr<SceneObject> self = LeaveParent();
    // The index counts without the object itself: moving A in A, B, C to 2 gives B, C, A, and a 3
    // is cut to 2.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
}

void SceneObject::SetActive(bool active) {
    // Nothing can change below an object that stays as it was, and pools and effects ask this again and again.
    if (active == _activeSelf && !_dying) return;
    _activeSelf = active;
    RefreshActivity();
}

void SceneObject::Destroy() {
    if (!std::exchange(_doomed, true)) App().world->_doomedObjects.emplace_back(this);
}

void SceneObject::KeepAcrossScenes() {
    SetParent(&App().world->LastingRoot());
}

void SceneObject::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(float degrees) {
    _localRotation = degrees;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? _parent->WorldToLocal(position) : position);
}

float SceneObject::Rotation() const {
    return _localRotation + (_parent ? _parent->Rotation() : 0);
}

void SceneObject::SetRotation(float degrees) {
    SetLocalRotation(degrees - (_parent ? _parent->Rotation() : 0));
}

Vec3 SceneObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

Vec3 SceneObject::LocalToWorld(Vec3 point) const {
    // ToWorld also refreshes _worldDepth, so it must come before the depth is read.
    const Vec2 place = ToWorld().MapPoint(point);
    return {place, _worldDepth + point.z};
}

Vec3 SceneObject::WorldToLocal(Vec3 point) const {
    const Vec2 place = ToWorld().Inverse().MapPoint(point);
    return {place, point.z - _worldDepth};
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no component {}", Path(), type.name()));
}

void SceneObject::Attach(std::unique_ptr<Component> owned, ComponentType type, std::uint8_t phases,
                         bool hearsTriggers) {
    Component& component = *_components.emplace_back(std::move(owned));
    if (hearsTriggers) _triggerHearers.push_back(&component);
    // Set before Attached can run, since Object() follows this pointer.
    component._object = this;
    component._type = type;
    component._phases = phases;

    World& world = *App().world;
    Assemble([&] {
        world._unwired.push_back(&component);
        component.Attached();
    });
}

void SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    _children.push_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
    // Taken out first, so that erase drops an empty pointer and not the object. _parent is left
    // for Adopt to change.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

// The whole branch changes first and hears of it afterwards, so every hook sees a consistent tree and may change it.
void SceneObject::RefreshActivity() {
    World& world = *App().world;
    // The list may still hold entries of an outer call whose hook led here, so this call's share
    // begins at its present end.
    const std::size_t first = world._catchingUp.size();
    MarkActivity(world._catchingUp);
    world.CatchUpFrom(first);
}

void SceneObject::MarkActivity(std::vector<Component*>& affected) {
    const bool active = _activeSelf && !_dying && (!_parent || _parent->_activeInHierarchy);
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    // Each lies elsewhere in memory: all are sent for at once rather than waited for one by one.
    for (const auto& component : _components) {
        __builtin_prefetch(component.get());
    }
    for (const auto& component : _components) {
        // Idle components are included, as a disabled one may have routines: StartRoutine asks
        // only for an active object.
        if (!active) component->StopAllRoutines();
        if (!component->IsIdle()) affected.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->MarkActivity(affected);
    }
}

void SceneObject::MarkMoved() {
    // Below a moved object everything is marked already.
    if (std::exchange(_moved, true)) return;
    for (const auto& child : _children) {
        child->MarkMoved();
    }
}

void SceneObject::UpdateWorldPlacement() const {
    _toWorld = Affine::From(_localPosition, _localRotation, _localScale);
    _worldDepth = _localPosition.z;
    if (_parent) {
        // The parent's ToWorld brings its depth up to date for the next line. It also leaves no
        // object unmarked below a marked one, which MarkMoved's early return relies on.
        _toWorld = _parent->ToWorld() * _toWorld;
        _worldDepth += _parent->_worldDepth;
    }
    _moved = false;
}

}  // namespace quenvald
