#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/scene_object.h"

namespace quenvald {

// Fills an empty object with children and components, and wires them.
using Builder = std::function<void(SceneObject&)>;

// A recipe for a branch of objects. Pools tell templates apart by their address.
struct Template {
    std::string name;
    Builder build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

// All live objects: those of the one loaded scene and those that outlast it. It calls their components frame by frame
// and holds back destruction and scene loads until the frame's end, so no callback loses the ground under its feet.
class World final {
public:
    World();
    ~World();

    // The builder's argument is the root, whose children are the scene's top objects.
    void DefineScene(std::string name, Builder build);
    // At the end of the frame. Of several requests in one frame the last holds.
    void RequestScene(const std::string& name);
    const std::string& SceneName() const { return _sceneName; }
    bool IsSceneRequested() const { return _requestedScene.has_value(); }

    SceneObject& CurrentRoot() const { return *_sceneRoot; }
    SceneObject& LastingRoot() const { return *_lastingRoot; }

    void StartComponents();
    void RunPhase(Phase phase);
    void DestroyDoomed();
    void LoadRequestedScene();
    void DestroyEverything();

    // Visits every created component on an active object, the scene's first.
    void Broadcast(const std::function<void(Component&)>& visit);

    // See Assemble.
    void RunAssembly(const std::function<void()>& build);

private:
    friend class Component;
    friend class SceneObject;

    void CatchUpFrom(std::size_t first);
    void DestroyChildren(SceneObject& root);
    void Retire(SceneObject& object);

    // Two stacks, since the hooks that they lead to may build and activate more.
    std::vector<Component*> _unwired;
    std::vector<Component*> _catchingUp;
    bool _assembling = false;

    std::vector<Handle<SceneObject>> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;

    std::map<std::string, Builder> _scenes;
    std::string _sceneName;
    std::optional<std::string> _requestedScene;
    std::unique_ptr<SceneObject> _lastingRoot;
    std::unique_ptr<SceneObject> _sceneRoot;
    // Declared after the objects so as to die before them: components do not leave a roster as they die, and those
    // still in one when the world goes learn it from the roster.
    std::array<Roster<Component>, PhaseCount> _phases;
    Roster<Component> _unstarted;
};

World& TheWorld();

// The parent of the loaded scene's top objects.
SceneObject& SceneRoot();

// Replaces the scene at the end of the frame.
void LoadScene(const std::string& name);

// Runs a layout function on live objects. The components that it adds hear Created only when it has returned, in the
// order in which they were added, so they find their references set. Scenes and templates are built this way.
//
//     auto& popUp = Assemble([&]() -> auto& { return BuildErrorPopUp(canvas); });
template <class Layout>
decltype(auto) Assemble(Layout&& layout) {
    if constexpr (std::is_void_v<std::invoke_result_t<Layout>>) {
        TheWorld().RunAssembly(std::ref(layout));
    } else {
        std::remove_reference_t<std::invoke_result_t<Layout>>* built = nullptr;
        TheWorld().RunAssembly([&] { built = &layout(); });
        return *built;
    }
}

// Builds a copy of a template, as the last child of a parent or at the top of the scene.
SceneObject& Instantiate(const Template& recipe, SceneObject* parent = nullptr);

// The same, but switched off before anything hears of it.
SceneObject& InstantiateInactive(const Template& recipe, SceneObject* parent = nullptr);

// These search every object, inactive ones included, the scene's first. They are for set-up, not for every frame.
SceneObject* FindObject(std::string_view name);

template <class T>
T* FindComponent() {
    T* component = SceneRoot().FindInChildren<T>();
    return component ? component : TheWorld().LastingRoot().FindInChildren<T>();
}

template <class T>
std::vector<T*> FindComponents() {
    std::vector<T*> found = SceneRoot().FindAllInChildren<T>();
    const std::vector<T*> lasting = TheWorld().LastingRoot().FindAllInChildren<T>();
    found.insert(found.end(), lasting.begin(), lasting.end());
    return found;
}

}  // namespace quenvald
