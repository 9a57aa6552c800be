/*
 * Starts the lasting context; the locator is assigned before OnLocatorCreated, so services built
 * there can already reach it.
 */
#include "framework/context/base_project_context.h"

#include "platform/app/application.h"
#include "platform/scene/scene_object.h"

namespace quenvald {

void BaseProjectContext::Initialize() {
    App().targetFrameRate = 60;
    locator = &Object().Add<ServiceLocator>();
    OnLocatorCreated(*locator);
    Object().KeepAcrossScenes();
}

}  // namespace quenvald
