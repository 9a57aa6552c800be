/*
 * Checks when a scene's context starts, given a project it has to wait for, and how the locator
 * tells services apart. The projects register a string as a service, and both they and the scene
 * contexts append words to it, so the order of start-up can be read from one string.
 */
#include "framework/context/context.h"

#include "framework/context/base_project_context.h"
#include "support/scene_test.h"

namespace quenvald {
namespace {

struct Project final : BaseProjectContext {
    void OnLocatorCreated(ServiceLocator& services) override { services.Register(notes); }
    void OnContextLoaded() override { notes += "loaded "; }

    std::string notes;
};

// Its SDK reports at once, from inside start-up.
struct HastyProject final : BaseProjectContext {
    void OnLocatorCreated(ServiceLocator& services) override {
        services.Register(notes);
        // Reports while the project is still being set up, when the scene's context must not start
        // yet.
        NotifyInitialized();
    }

    std::string notes;
};

struct NotingContext final : Context {
    // IsInitialized is still false when the first context gets here and true after a later scene
    // load, so the word tells the two apart.
    void OnContextInitialized() override { Service<std::string>() += IsInitialized() ? "later " : "first "; }
};

using ContextTest = SceneTest;

// A scene whose context waits for a project of this kind.
template <class ProjectKind>
void DefineWaitingScene() {
    TheWorld().DefineScene("Scene", [](SceneObject& root) {
        auto& context = root.AddChild("Context").Add<NotingContext>();
        context.projectContextTemplate = {"Project", [](SceneObject& object) { object.Add<ProjectKind>(); }};
        context.waitForProjectInitialized = true;
    });
}

TEST_F(ContextTest, TheFirstSceneCreatesTheProjectAndWaitsForItOnce) {
    DefineWaitingScene<Project>();
    LoadScene("Scene");
    Step();
    Project& project = *FindComponent<Project>();
    // The scene has loaded, but its context is held back until the project reports.
    EXPECT_EQ(project.notes, "loaded ");

    project.NotifyInitialized();
    // The second report must change nothing: "first" appears once. The scene loaded next finds the
    // project ready and does not wait.
    project.NotifyInitialized();
    LoadScene("Scene");
    Step();
    EXPECT_EQ(project.notes, "loaded first loaded later ");
}

TEST_F(ContextTest, AReportFromInsideStartUpStartsTheSceneOnceStartUpHasReturned) {
    DefineWaitingScene<HastyProject>();
    LoadScene("Scene");
    Step();
    EXPECT_EQ(FindComponent<HastyProject>()->notes, "first ");
}

TEST_F(ContextTest, AServiceIsKnownByTheTypeItWasRegisteredUnder) {
    auto& locator = NewObject().Add<ServiceLocator>();
    Project first;
    Project second;
    locator.Register<BaseProjectContext>(first);
    // A type can be registered once. The refused second call leaves the first service in place.
    EXPECT_THROW(locator.Register<BaseProjectContext>(second), std::logic_error);
    EXPECT_EQ(locator.Resolve<BaseProjectContext>(), &first);
    // Lookup goes by the registered type and not by the object's own, which is Project here.
    EXPECT_EQ(locator.Resolve<Project>(), nullptr);
}

}  // namespace
}  // namespace quenvald
