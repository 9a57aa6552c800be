/*
 * Drives the object tree through a frame and keeps destruction, scene changes and construction
 * from disturbing the hooks that ask for them. Doomed objects and components queue up as handles
 * until DestroyDoomed retires them, sweeps the scheduler and only then frees them. Builders run
 * inside RunAssembly, which collects the new components and lets them catch up once the outermost
 * builder has returned. Hooks may re-enter most of this, so the loops expect their lists to grow.
 */
#include "platform/scene/world.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/app/application.h"
#include "platform/scene/scheduler.h"

namespace quenvald {
namespace {

// Runs a clean-up when the scope ends, also by an exception.
template <class Action>
class Finally final {
public:
    explicit Finally(Action action) : _action(action) {}
    ~Finally() { _action(); }

private:
    Action _action;
};

// Looks below an expired object too, since a live one may have been moved under it after its turn.
bool HoldsLiveObject(const SceneObject* object) {
    return !object->Life().expired() ||
           std::ranges::any_of(object->Children(), [](const auto& child) { return HoldsLiveObject(child.get()); });
}

}  // namespace

World::World() : _lastingRoot(std::make_unique<SceneObject>("")), _sceneRoot(std::make_unique<SceneObject>("")) {}

World::~World() = default;

void World::DefineScene(std::string name, Builder build) {
    _scenes.insert_or_assign(std::move(name), std::move(build));
}

void World::RequestScene(const std::string& name) {
    // An unknown name fails here, at the caller, and leaves an earlier request standing.
    if (!_scenes.contains(name)) throw std::invalid_argument(fmt::format("there is no scene named \"{}\"", name));
    _requestedScene = name;
}

void World::StartComponents() {
    while (_unstarted.Size() > 0) {
        _unstarted.ForEach([](Component& component) { component.Start(); });
    }
}

void World::RunPhase(Phase phase) {
    // The phase's number picks both the roster and the hook, so this order must match the values
    // of Phase.
    static constexpr std::array hooks{&Component::FixedUpdate, &Component::Update, &Component::Animate,
                                      &Component::LateUpdate};
    const auto index = static_cast<std::size_t>(phase);
    _phases[index].ForEach([hook = hooks[index]](Component& component) { (component.*hook)(); });
}

void World::DestroyDoomed() {
    // What hears of its end may doom more.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        std::vector<SceneObject*> objects;
        // The list is taken out whole, so whatever a hook dooms further down lands in an empty one
        // and gets the next round of the outer loop.
        for (const auto& doomed : std::exchange(_doomedObjects, {})) {
            if (doomed) objects.push_back(doomed.Get());
        }
        std::vector<Component*> components;
        for (const auto& doomed : std::exchange(_doomedComponents, {})) {
            if (doomed) components.push_back(doomed.Get());
        }

        for (SceneObject* object : objects) {
            object->_dying = true;
            object->RefreshActivity();
        }
        for (Component* component : components) {
            component->Retire();
        }
        // A hook may move an object into a branch that has had its turn, as by returning it to a pool.
        while (std::ranges::any_of(objects, HoldsLiveObject)) {
            for (SceneObject* object : objects) {
                Retire(*object);
            }
        }
        // Freeing a routine runs the destructors of its locals, which may still reach the owner,
        // so this comes after the retiring and before anything is erased.
        App().scheduler->Sweep();

        // Components go before objects, so Object() still holds for one whose object is doomed in
        // the same round. The hearers are plain pointers and must be dropped before the erase that
        // frees the component.
        for (Component* component : components) {
            std::erase(component->Object()._triggerHearers, component);
            std::erase_if(component->Object()._components, [&](const auto& owned) { return owned.get() == component; });
        }
        // All leave their parents before any is freed, since one may be inside another.
        std::vector<std::unique_ptr<SceneObject>> freed;
        freed.reserve(objects.size());
        for (SceneObject* object : objects) {
            freed.push_back(object->LeaveParent());
        }
    }
}

void World::LoadRequestedScene() {
    if (!_requestedScene) return;
    DestroyChildren(*_sceneRoot);
    // Read only after the old scene is gone, so a request made by a dying component's hook still
    // counts. It is cleared before the builder runs, so a request from the builder stays for the
    // next call.
    _sceneName = *std::exchange(_requestedScene, std::nullopt);
    RunAssembly([&] { _scenes.at(_sceneName)(*_sceneRoot); });
}

void World::DestroyEverything() {
    DestroyChildren(*_sceneRoot);
    DestroyChildren(*_lastingRoot);
}

void World::Broadcast(const std::function<void(Component&)>& visit) {
    // The list is a snapshot, while the flags are checked at each visit, so a component switched
    // off by an earlier visit is passed over. A visit must not run DestroyDoomed, which could free
    // components still on the list.
    for (Component* component : FindComponents<Component>()) {
        if (component->_created && !component->_removed && component->Object().IsActiveInHierarchy()) visit(*component);
    }
}

void World::RunAssembly(const std::function<void()>& build) {
    // A nested call only builds; its components wait for the outermost builder along with the
    // rest.
    if (_assembling) return build();

    const std::size_t first = _catchingUp.size();
    {
        _assembling = true;
        const Finally close([this] {
            _assembling = false;
            _unwired.clear();
        });
        build();
        // All are marked as wired before the first catches up. If build() throws, this is skipped
        // and the list is dropped.
        for (Component* component : _unwired) {
            component->_wired = true;
            _catchingUp.push_back(component);
        }
    }
    CatchUpFrom(first);
}

void World::CatchUpFrom(std::size_t first) {
    // Cuts the stack back, also after an exception. If a hook starts an assembly of three
    // components while five entries are stacked, they take places 5 to 7, and the stack returns to
    // five before the outer loop goes on. Indices survive that growth where iterators might not.
    const Finally pop([this, first] { _catchingUp.resize(first); });
    constexpr std::size_t Ahead = 8;
    const std::size_t end = _catchingUp.size();
    for (std::size_t i = first; i < end; ++i) {
        if (i + Ahead < end) __builtin_prefetch(_catchingUp[i + Ahead]);
        _catchingUp[i]->CatchUp();
    }
}

void World::DestroyChildren(SceneObject& root) {
    // Repeats because hooks may add children to the root while the old ones die.
    while (root.ChildCount() > 0) {
        for (const auto& child : root.Children()) {
            child->Destroy();
        }
        DestroyDoomed();
    }
}

// Sizes are read anew at each step, so components and children added by a hook are retired too.
// DestroyDoomed may pass over a branch more than once, so Component::Retire must bear repeated
// calls.
void World::Retire(SceneObject& object) {
    object._dying = true;
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        object._components[i]->Retire();
    }
    for (std::size_t i = 0; i < object._children.size(); ++i) {
        Retire(*object._children[i]);
    }
    object.Expire();
}

World& TheWorld() {
    return *App().world;
}

SceneObject& SceneRoot() {
    return TheWorld().CurrentRoot();
}

void LoadScene(const std::string& name) {
    TheWorld().RequestScene(name);
}

SceneObject& Instantiate(const Template& recipe, SceneObject* parent) {
    SceneObject& object = (parent ? *parent : SceneRoot()).AddChild(recipe.name);
    Assemble([&] { recipe.build(object); });
    return object;
}

SceneObject& InstantiateInactive(const Template& recipe, SceneObject* parent) {
    // The outer Assemble makes the one inside Instantiate a nested call, so the components catch
    // up only after SetActive(false).
    return Assemble([&]() -> SceneObject& {
        SceneObject& object = Instantiate(recipe, parent);
        object.SetActive(false);
        return object;
    });
}

SceneObject* FindObject(std::string_view name) {
    SceneObject* object = SceneRoot().FindDescendant(name);
    return object ? object : TheWorld().LastingRoot().FindDescendant(name);
}

}  // namespace quenvald
