/*
 * Raises the PlayerRegistry's OnChanged by way of the project context's locator, so a
 * BaseProjectContext must exist when it is called.
 */
#include "services/debug/cheat_utils.h"

#include "framework/context/base_project_context.h"
#include "platform/scene/world.h"
#include "progression/wallet/player_registry.h"

namespace quenvald {

void CheatUtils::SaveProfile() {
    FindComponent<BaseProjectContext>()->locator->Resolve<PlayerRegistry>()->OnChanged.Raise();
}

}  // namespace quenvald
