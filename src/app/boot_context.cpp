/*
 * Reads the profile that ProjectContext filled during start-up to choose which scene comes next.
 */
#include "app/boot_context.h"

#include "progression/wallet/player_registry.h"

namespace quenvald {

void BootContext::OnContextInitialized() {
    LoadScene(Service<PlayerRegistry>().PlayerProfile().isReturningPlayer ? mainScene : campaignActionScene);
}

}  // namespace quenvald
