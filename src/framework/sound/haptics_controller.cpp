/*
 * Passes the pattern on to the application's haptics, HapticPattern::None included.
 */
#include "framework/sound/haptics_controller.h"

#include "platform/app/application.h"

namespace quenvald {

void HapticsController::Vibrate(HapticsData hapticsData) {
    App().haptics->Play(hapticsData.hapticsType);
}

}  // namespace quenvald
