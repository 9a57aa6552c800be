#pragma once

#include "framework/context/service_locator.h"
#include "platform/scene/world.h"

namespace quenvald {

// One of the running game's services, for preparing a player or checking on one behind the screen's back.
template <class T>
T& Service() {
    return *FindComponent<ServiceLocator>()->Resolve<T>();
}

}  // namespace quenvald
