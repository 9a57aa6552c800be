#pragma once

#include "framework/context/service_locator.h"
#include "platform/scene/world.h"

namespace quenvald {

// A scene's door to the services; each scene has exactly one. The first of the process creates the project context.
// A scene's builder adds its context last, so that all else in the scene has been created when it starts.
class Context : public Component {
public:
    // Has a BaseProjectContext on its root. Only the scene that starts the process needs one.
    Template projectContextTemplate;
    // Whether a scene that creates the project context also waits for it to report that it has initialised.
    bool waitForProjectInitialized = false;

    ServiceLocator* locator = nullptr;

    // True in every scene but the one that created the project context.
    bool IsInitialized() const { return _isInitialized; }

    void Created() override;

protected:
    // The scene's entry point.
    virtual void OnContextInitialized() {}

    // For a service that start-up is known to register.
    template <class T>
    T& Service() const {
        T* service = locator->Resolve<T>();
        if (!service) throw std::logic_error(std::string("no service is registered as ") + typeid(T).name());
        return *service;
    }

private:
    void OnProjectContextInitialized();

    bool _isInitialized = false;
    bool _projectReportedEarly = false;
};

}  // namespace quenvald
