#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace quenvald {

// A named place in a scene's tree. It owns its children and its components, and has a position, a turn (in degrees,
// anticlockwise, within the picture's plane) and a scale relative to its parent. Depth is neither turned nor scaled.
class SceneObject final : public Trackable {
public:
    explicit SceneObject(std::string objectName);
    ~SceneObject();

    // Which of the 32 collision layers its colliders are on.
    int layer = 0;
    // The name and the tag are declared last, behind what a frame reads.

    // The names from the top of the scene down to this one, joined by slashes.
    std::string Path() const;

    // The tree

    SceneObject& AddChild(std::string childName);
    // Nothing for an object at the top of its scene.
    SceneObject* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    std::size_t ChildCount() const { return _children.size(); }
    SceneObject& Child(std::size_t index) const { return *_children.at(index); }
    // For walks that leave the tree as it is.
    std::span<const std::unique_ptr<SceneObject>> Children() const { return _children; }
    // The first object of this name below this one, inactive ones included.
    SceneObject* FindDescendant(std::string_view wanted) const;
    bool IsInside(const SceneObject& ancestor) const;

    enum class Keep { WorldPlacement, LocalPlacement };
    // Becomes the last child of another parent; a null one means the top of the current scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPlacement);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling() { SetSiblingIndex(_parent->_children.size()); }

    // Life

    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    // Takes effect at the end of the frame.
    void Destroy();
    bool IsDoomed() const { return _doomed; }
    // Moves it out of the scene, to the top of the objects that outlast every scene load.
    void KeepAcrossScenes();

    // Components

    // On an active object outside an Assembly, the component hears Created before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Attach(std::move(owned), ComponentTypeOf<T>(), Component::PhasesOf<T>(), HearsTriggers<T>);
        return component;
    }

    // The first component of a class or an interface, or null.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (T* match = As<T>(*component)) return match;
        }
        return nullptr;
    }

    // For a component that the template is known to have.
    template <class T>
    T& Get() const {
        T* component = Find<T>();
        if (!component) ThrowMissing(typeid(T));
        return *component;
    }

    template <class T>
    T& FindOrAdd() {
        T* component = Find<T>();
        return component ? *component : Add<T>();
    }

    // On this object or the nearest one above it.
    template <class T>
    T* FindInParents() const {
        T* component = Find<T>();
        return component || !_parent ? component : _parent->FindInParents<T>();
    }

    // On this object or below it, depth first, inactive ones included.
    template <class T>
    T* FindInChildren() const {
        T* component = Find<T>();
        for (std::size_t i = 0; !component && i < _children.size(); ++i) {
            component = _children[i]->FindInChildren<T>();
        }
        return component;
    }

    template <class T>
    std::vector<T*> FindAllInChildren() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    // Visits this object's components. The visitor may add more; they are not visited.
    template <class Visitor>
    void ForEachComponent(Visitor&& visit) const {
        for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
            if (!_components[i]->_removed) visit(*_components[i]);
        }
    }

    // The same, for only the components whose class overrides TriggerEntered or TriggerExited: a contact tells
    // those, and most of a crowded object's components hear nothing.
    template <class Visitor>
    void ForEachTriggerHearer(Visitor&& visit) const {
        for (std::size_t i = 0, count = _triggerHearers.size(); i < count; ++i) {
            if (!_triggerHearers[i]->_removed) visit(*_triggerHearers[i]);
        }
    }

    // Placement

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position);
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const {
        const Vec2 place = ToWorld().origin;
        return {place, _worldDepth};
    }
    void SetPosition(Vec3 position);
    float Rotation() const;
    void SetRotation(float degrees);
    // The product of the scales from the top down.
    Vec3 WorldScale() const;

    // From this object's own plane to the world's.
    const Affine& ToWorld() const {
        if (_moved) UpdateWorldPlacement();
        return _toWorld;
    }
    Vec3 LocalToWorld(Vec3 point) const;
    Vec3 WorldToLocal(Vec3 point) const;

private:
    friend class World;

    template <class T>
    static T* As(Component& component) {
        if (component._removed) return nullptr;
        if constexpr (std::is_final_v<T>) {
            return component.Is<T>() ? static_cast<T*>(&component) : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (T* match = As<T>(*component)) found.push_back(match);
        }
        for (const auto& child : _children) {
            child->Collect(found);
        }
    }

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void Attach(std::unique_ptr<Component> owned, ComponentType type, std::uint8_t phases, bool hearsTriggers);
    void Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> LeaveParent();
    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& affected);
    void MarkMoved();
    void UpdateWorldPlacement() const;

    // A crowded scene moves, places and switches thousands of objects a frame, so what that reads comes first, in as
    // few of the processor's cache lines as it fits.
    Vec3 _localPosition{0};
    float _localRotation = 0;
    Vec3 _localScale{1};
    mutable float _worldDepth = 0;
    mutable bool _moved = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _doomed = false;
    bool _dying = false;
    mutable Affine _toWorld;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    // Some of the above, in the same order.
    std::vector<Component*> _triggerHearers;

public:
    std::string name;
    std::string tag;
};

}  // namespace quenvald
