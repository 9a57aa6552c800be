#include "framework/context/context.h"

#include "framework/context/base_project_context.h"

namespace quenvald {

void Context::Created() {
    locator = FindComponent<ServiceLocator>();
    if (locator) {
        _isInitialized = true;
        FindComponent<BaseProjectContext>()->NotifyContextLoaded();
        OnContextInitialized();
        return;
    }

    auto& project = Instantiate(projectContextTemplate).Get<BaseProjectContext>();
    if (waitForProjectInitialized) project.OnInitialized.Subscribe(*this, &Context::OnProjectContextInitialized);
    project.Initialize();
    locator = project.locator;
    project.NotifyContextLoaded();
    if (!waitForProjectInitialized) OnContextInitialized();
}

void Context::OnProjectContextInitialized() {
    FindComponent<BaseProjectContext>()->OnInitialized.Unsubscribe(*this, &Context::OnProjectContextInitialized);
    OnContextInitialized();
}

}  // namespace quenvald
