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
    if (!waitForProjectInitialized || _projectReportedEarly) OnContextInitialized();
}

void Context::OnProjectContextInitialized() {
    FindComponent<BaseProjectContext>()->OnInitialized.Unsubscribe(*this, &Context::OnProjectContextInitialized);
    // A publisher's SDK may answer from inside start-up, before the services are known here. The scene starts once
    // start-up has returned.
    if (!locator) {
        _projectReportedEarly = true;
        return;
    }
    OnContextInitialized();
}

}  // namespace quenvald
