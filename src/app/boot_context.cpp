#include "app/boot_context.h"

namespace quenvald {

void BootContext::OnContextInitialized() {
    LoadScene(mainScene);
}

}  // namespace quenvald
