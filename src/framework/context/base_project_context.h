#pragma once

#include "framework/context/service_locator.h"
#include "platform/core/signal.h"

namespace quenvald {

// The object that outlasts every scene and holds the services. The first scene's context creates it.
class BaseProjectContext : public Component {
public:
    // Raised when what start-up left running in the background has finished.
    Signal<> OnInitialized;
    ServiceLocator* locator = nullptr;

    void Initialize();
    void NotifyContextLoaded() { OnContextLoaded(); }
    void NotifyInitialized() { OnInitialized.Raise(); }

protected:
    // Builds and registers every service.
    virtual void OnLocatorCreated(ServiceLocator& services) = 0;
    // Once for every scene.
    virtual void OnContextLoaded() {}
};

}  // namespace quenvald
